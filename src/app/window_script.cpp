#include "app/window_script.h"

#include <condition_variable>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/script_driver.h"
#include "app/window_runner.h"

#ifdef FUELRUN_HAS_WINDOW
#include "backends/gl/pixel_image.h"
#include "backends/gl/screenshot.h"
#include "backends/sdl/run_window.h"
#endif
#ifdef __EMSCRIPTEN__
#include "backends/web/browser_page.h"
#endif

namespace app {

#ifdef FUELRUN_HAS_WINDOW
namespace {
// The screenshot line: the script asks, the window saves the next picture it draws.
struct Screenshots {
    std::string path, error;  // written by one side while the other waits

    void AddCommand(ScriptDriver& driver, const bool& windowOpen) {
        ScriptDriver* d = &driver;
        const bool* open = &windowOpen;
        driver.AddCommand("screenshot", [this, d, open](const std::vector<std::string>& w, const std::string&) {
            if (w.empty()) return std::string("usage: screenshot FILE.png");
            path = w[0];
            error.clear();
            d->RunFrames(2);  // the second frame is the first drawn after the request
            if (!*open) return std::string("the window was closed");
            return error;
        });
    }
    // After a frame is drawn, before it is shown.
    void TakeIfAsked() {
        if (path.empty()) return;
        backends::PixelImage image = backends::ReadFramebuffer();
        std::string why;
        if (backends::IsBlankImage(image)) error = "the screenshot " + path + " is blank or all one colour";
        else if (!backends::WritePngFile(path, image, &why)) error = "cannot save " + path + ": " + why;
        path.clear();
    }
};

}  // namespace
#endif

#if defined(FUELRUN_HAS_WINDOW) && defined(__EMSCRIPTEN__)
// The browser has one thread: the script runs the window's frames itself, one by one,
// and the outcome goes to the console and the page's title.
int RunScriptInWindow(GameSession& session, const std::string& scriptPath) {
    std::string text, why;
    if (!ReadScriptFile(scriptPath, &text, &why)) {
        backends::ShowOutcomeOnPage(scriptPath + ":0: " + why);
        return 2;
    }
    engine::Engine& engine = session.engine();
    Screenshots shots;
    backends::WindowOptions options;
    options.scripted = true;
    options.onFrameDrawn = [&](long) { shots.TakeIfAsked(); };
    int code = 0;
    std::unique_ptr<backends::OpenWindow> window = backends::OpenWindow::Open(engine, options, &code);
    if (!window) {
        backends::ShowOutcomeOnPage(scriptPath + ":0: no window could be opened");
        return code;
    }
    bool windowOpen = true;
    ScriptDriver driver(engine, [&](float) {
        if (windowOpen && !window->Frame()) windowOpen = false;
    });
    shots.AddCommand(driver, windowOpen);
    ScriptResult result = driver.Run(text);
    window.reset();
    if (!result.ok) {
        backends::ShowOutcomeOnPage(scriptPath + ":" + std::to_string(result.line) + ": " + result.why);
        return 1;
    }
    backends::ShowOutcomeOnPage("script passed");
    return 0;
}
#else

#ifdef FUELRUN_HAS_WINDOW
namespace {
// The window runs on the main thread (SDL needs it there) and the script on its own.
// They take strict turns: the window blocks at the start of each frame until the
// script asks for one, and the script blocks until that frame has been drawn, so the
// game is only ever touched by one of them at a time.
class TurnTaking {
public:
    // Script side: run one frame and wait until it is drawn. False once the window is gone.
    bool RequestFrame() {
        std::unique_lock lock(m_);
        if (windowGone_) return false;
        requested_ = true;
        drawn_ = false;
        cv_.notify_all();
        cv_.wait(lock, [&] { return drawn_ || windowGone_; });
        return drawn_;
    }
    void ScriptFinished() {
        std::lock_guard lock(m_);
        finished_ = true;
        cv_.notify_all();
    }
    // Window side, at the start of frame n: hand over the last frame and wait for the
    // next request. True when the script has finished.
    bool AwaitTurn(long frame) {
        std::unique_lock lock(m_);
        if (frame > 1) {
            drawn_ = true;
            cv_.notify_all();
        }
        cv_.wait(lock, [&] { return requested_ || finished_; });
        requested_ = false;
        return finished_;
    }
    void WindowGone() {
        std::lock_guard lock(m_);
        windowGone_ = true;
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool requested_ = false, drawn_ = false, finished_ = false, windowGone_ = false;
};
}  // namespace
#endif

int RunScriptInWindow(GameSession& session, const std::string& scriptPath) {
    std::string text, why;
    if (!ReadScriptFile(scriptPath, &text, &why)) {
        std::cerr << "fuelrun: " << why << '\n';
        return 2;
    }
#ifdef FUELRUN_HAS_WINDOW
    engine::Engine& engine = session.engine();
    TurnTaking turns;
    Screenshots shots;

    ScriptResult result;
    std::thread script([&] {
        bool windowOpen = true;
        ScriptDriver driver(engine, [&](float) {
            if (windowOpen && !turns.RequestFrame()) windowOpen = false;
        });
        shots.AddCommand(driver, windowOpen);
        result = driver.Run(text);
        if (!windowOpen && result.ok) result = {false, 0, "the window was closed before the script ended"};
        turns.ScriptFinished();
    });

    backends::WindowOptions options;
    ApplyWindowShape(session.options(), options);
    options.scripted = true;
    options.stats = session.options().stats;
    options.onFrameStart = [&](long frame) {
        if (turns.AwaitTurn(frame)) engine.Quit();
    };
    options.onFrameDrawn = [&](long) { shots.TakeIfAsked(); };
    int windowCode = backends::RunWindow(engine, options);
    turns.WindowGone();
    script.join();
    if (windowCode == backends::kNoDisplayExitCode) return windowCode;
    if (!result.ok) {
        std::cerr << "fuelrun: " << scriptPath << ":" << result.line << ": " << result.why << '\n';
        return 1;
    }
    return 0;
#else
    (void)session;
    std::cerr << "fuelrun: this build has no window; run the script with --headless\n";
    return 3;
#endif
}
#endif

}  // namespace app

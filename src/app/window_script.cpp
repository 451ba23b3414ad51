#include "app/window_script.h"

#include <condition_variable>
#include <iostream>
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

namespace app {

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
    std::string shotPath, shotError;  // written by one side while the other waits

    ScriptResult result;
    std::thread script([&] {
        bool windowOpen = true;
        ScriptDriver driver(engine, [&](float) {
            if (windowOpen && !turns.RequestFrame()) windowOpen = false;
        });
        driver.AddCommand("screenshot", [&](const std::vector<std::string>& w, const std::string&) {
            if (w.empty()) return std::string("usage: screenshot FILE.png");
            shotPath = w[0];
            shotError.clear();
            driver.RunFrames(2);  // the second frame is the first drawn after the request
            if (!windowOpen) return std::string("the window was closed");
            return shotError;
        });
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
    options.onFrameDrawn = [&](long) {
        if (shotPath.empty()) return;
        backends::PixelImage image = backends::ReadFramebuffer();
        std::string why;
        if (backends::IsBlankImage(image)) shotError = "the screenshot " + shotPath + " is blank or all one colour";
        else if (!backends::WritePngFile(shotPath, image, &why)) shotError = "cannot save " + shotPath + ": " + why;
        shotPath.clear();
    };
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

}  // namespace app

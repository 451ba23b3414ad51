#pragma once
// The game in a window: an OpenGL 3.3 view of the engine's scene with its widgets on
// top, driven by keyboard, mouse, touch, gamepads and tilt. Resizable, F11 toggles
// fullscreen, vsync on, sharp on high-density screens.
#include <functional>
#include <memory>
#include <string>

#include "backends/gl/scene_renderer.h"
#include "engine/ui/canvas_frame.h"

namespace engine {
class Engine;
}

namespace backends {

struct WindowOptions {
    std::string title = "Fuel Run";
    int width = 1280;   // window size in points at start
    int height = 720;
    bool fullscreen = false;
    engine::SafeInsets safeArea;  // margins the interface keeps clear of, in points
    // The margins the platform asks for now (a phone's notch moves as it turns), read
    // at the start of every frame and kept clear on top of safeArea's.
    std::function<engine::SafeInsets()> platformSafeArea;
    bool vsync = true;
    bool stats = false;          // print frame-time percentiles at exit
    long maxFrames = -1;         // end after this many frames (-1: run until quit)
    std::string screenshotPath;  // save the window as PNG...
    long screenshotFrame = -1;   // ...after drawing this frame (counted from 1)
    // Called at the start of every frame (counted from 1), before input is read:
    // windowed tests queue made-up input here (backends/sdl/synthetic_input.h).
    std::function<void(long frame)> onFrameStart;
    // Called after the frame is drawn, before it is shown: scripted screenshots.
    std::function<void(long frame)> onFrameDrawn;
    // A scripted run: frames of 1/60 s instead of the measured time, so a script plays
    // the same in the window as headless, and the script alone drives the car.
    bool scripted = false;
    // Game time each frame takes, in seconds, for the driving controls as for the game:
    // a picture test's motion (a released steering wheel springing back) is then the same
    // however fast the machine draws. 0: the time the frame took (a scripted run: 1/60).
    float gameStep = 0;
    // The 3D view is drawn at fewer pixels while frames come too slowly, down to the
    // quality's lowest (ViewScaleGovernor): the browser's default, where the device is
    // anyone's phone. Never in a scripted run, whose pictures must not depend on the
    // machine's speed.
    bool adaptiveViewScale = false;
    // Filled after each drawn frame with what the 3D view cost (benchmarks).
    SceneDrawStats* drawStats = nullptr;
};

// Exit code when no window can be opened (no display): the caller may suggest --headless.
constexpr int kNoDisplayExitCode = 3;

// Runs until the window is closed or the engine is asked to quit; 0 on a normal end.
// In the browser it returns once the window is open, and the page calls back for
// each frame from then on.
int RunWindow(engine::Engine& engine, const WindowOptions& options);

// An open window run one frame at a time by its caller: the browser's script runs
// use it, having no second thread to take turns with.
class OpenWindow {
public:
    // Null when no window can be opened; *failCode is then RunWindow's exit code.
    static std::unique_ptr<OpenWindow> Open(engine::Engine& engine, const WindowOptions& options, int* failCode);
    ~OpenWindow();
    // Takes input, runs and draws one frame; false once the window is closed, the
    // game quits or maxFrames have run.
    bool Frame();
    void PrintStats() const;

private:
    OpenWindow() = default;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace backends

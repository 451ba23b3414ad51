#pragma once
// The game in a window: an OpenGL 3.3 view of the engine's scene with its widgets on
// top, driven by keyboard, mouse, touch, gamepads and tilt. Resizable, F11 toggles
// fullscreen, vsync on, sharp on high-density screens.
#include <functional>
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
    // Filled after each drawn frame with what the 3D view cost (benchmarks).
    SceneDrawStats* drawStats = nullptr;
};

// Exit code when no window can be opened (no display): the caller may suggest --headless.
constexpr int kNoDisplayExitCode = 3;

// Runs until the window is closed or the engine is asked to quit; 0 on a normal end.
int RunWindow(engine::Engine& engine, const WindowOptions& options);

}  // namespace backends

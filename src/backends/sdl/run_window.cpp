#include "backends/sdl/run_window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/gl/picture_textures.h"
#include "backends/gl/render_quality.h"
#include "backends/gl/scene_renderer.h"
#include "backends/gl/screenshot.h"
#include "backends/gl/view_scale_governor.h"
#include "backends/imgui/ui_layer.h"
#include "backends/openal/openal_audio.h"
#include "backends/sdl/canvas_layout.h"
#include "backends/sdl/control_bindings.h"
#include "backends/sdl/driver_input.h"
#include "backends/sdl/frame_stats.h"
#include "backends/sdl/gamepads.h"
#include "backends/sdl/interface_cover.h"
#include "backends/sdl/keyboard_keys.h"
#include "backends/sdl/link_opener.h"
#include "backends/sdl/pointer_router.h"
#include "backends/sdl/tilt_steering.h"
#include "backends/sdl/widget_order.h"
#include "backends/sound/audio_sounds.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/links.h"
#include "platform/vehicle_settings.h"

namespace backends {

namespace {
#ifdef __EMSCRIPTEN__
// The open window's way to its sound device, until the page asks for it.
std::function<void()> g_openSound;
#endif

// Where the system lists no audio device at all, opening one only makes the sound
// libraries print their own complaints; the game says it once and plays silently.
#ifndef __EMSCRIPTEN__
bool AudioDeviceListed() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return true;  // cannot tell: let OpenAL try
    int devices = SDL_GetNumAudioDevices(0);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (devices == 0) engine::Log::Warning("no sound: no audio device is listed");
    return devices != 0;
}
#endif


// Without a display SDL falls back to drivers that draw nowhere; a player would see
// nothing, so those count as no display unless asked for by name.
bool DrawsNowhere() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    std::string d = driver;
    if (d != "offscreen" && d != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || d != asked;
}

// On a Linux desktop the display is named in the environment; asking the video
// drivers without one only makes them print their own complaints.
bool DisplayNamed() {
#if defined(__linux__) && !defined(__ANDROID__)
    auto set = [](const char* var) {
        const char* v = SDL_getenv(var);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
#else
    return true;
#endif
}

int NoWindow(const char* what) {
    std::fprintf(stderr, "fuelrun: cannot open a window (%s: %s); run with --headless to play without a display\n",
                 what, SDL_GetError());
    return kNoDisplayExitCode;
}

// Everything the open window holds, released in reverse order before the context goes.
struct Session {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<PictureTextures> pictures;
    std::unique_ptr<UiLayer> ui;
    engine::Engine* engine = nullptr;
    engine::AudioBackend* soundDevice = nullptr;  // the device backend this window put in
    PointerRouter pointers;
    KeyboardDriving keyboard;
    OnScreenDriving onScreen;
    Gamepads gamepads;
    TiltSteering tilt;
    ControlBindings bindings;
    FrameStats stats;
    ViewScaleGovernor viewScale;
    bool padPauseHeld = false;
    engine::SafeInsets safeArea;

    ~Session() {
        platform::Links::SetOpener({});  // back to logging links: there is no browser to hand them to
        // The sound device goes before the window library shuts down under it.
        if (soundDevice && engine->audio().backend() == soundDevice) engine->audio().SetBackend(nullptr);
#ifdef __EMSCRIPTEN__
        g_openSound = nullptr;
#endif
        gamepads.CloseAll();
        tilt.Close();
        ui.reset();
        pictures.reset();
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    CanvasLayout Layout() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return CanvasLayout::ForWindow(static_cast<float>(w), static_cast<float>(h), safeArea);
    }
};

void ToggleFullscreen(SDL_Window* window) {
    bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void LetGoOfEverything(engine::Engine& engine, Session& s) {
    engine.input().ReleaseAll();
    s.keyboard.ReleaseAll();
    s.pointers.ReleaseAll();
}

// Pointer events in canvas units; mouse events made up from touches are skipped, the
// touches themselves arrive as fingers.
std::optional<PointerEvent> AsPointer(const SDL_Event& e, Session& s) {
    CanvasLayout layout = s.Layout();
    int w = 0, h = 0;
    SDL_GetWindowSize(s.window, &w, &h);
    PointerEvent p;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            p.kind = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
            p.at = layout.ToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            return p;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            p.kind = PointerEvent::Kind::Move;
            p.at = layout.ToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            return p;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            p.kind = e.type == SDL_FINGERDOWN   ? PointerEvent::Kind::Down
                     : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                              : PointerEvent::Kind::Move;
            p.id = static_cast<long>(e.tfinger.fingerId);
            if (p.id == kMousePointer) p.id = -2;  // keep fingers apart from the mouse
            p.at = layout.ToCanvas({e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)});
            return p;
        default: return std::nullopt;
    }
}

// Returns false when the window was closed.
bool HandleEvents(engine::Engine& engine, Session& s) {
    std::vector<SDL_Event> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) events.push_back(e);
    if (events.empty()) return true;
    std::vector<engine::Widget*> widgets = VisibleWidgetsInDrawOrder(engine);
    s.pointers.SetLayout(s.Layout());
    for (const SDL_Event& ev : events) {
        switch (ev.type) {
            case SDL_QUIT: return false;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = ev.type == SDL_KEYDOWN;
                if (down && ev.key.repeat) break;
                KeyCode code = ev.key.keysym.sym;
                if (down && code == SDLK_F11) ToggleFullscreen(s.window);
                if (auto key = EngineKeyFor(code)) down ? engine.input().Press(*key) : engine.input().Release(*key);
                if (auto action = s.bindings.ActionOf(code)) s.keyboard.SetKey(*action, down);
                break;
            }
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LetGoOfEverything(engine, s);
                break;
            default:
                if (auto p = AsPointer(ev, s)) s.pointers.Handle(*p, widgets);
                else s.gamepads.HandleEvent(ev);
                break;
        }
    }
    CanvasPoint drag = s.pointers.TakeFreeDrag();
    if (drag.x != 0 || drag.y != 0) engine.input().AddScreenDrag(drag.x, drag.y);
    return true;
}

void FeedDriver(engine::Engine& engine, Session& s, float dt, bool scripted) {
    std::vector<engine::Widget*> widgets = VisibleWidgetsInDrawOrder(engine);
    s.pointers.SetLayout(s.Layout());
    engine.SetCanvasFrame(s.pointers.layout().frame);
    s.pointers.UpdateHeldControls(widgets, dt);
    DrivingControls controls = FindDrivingControls(engine);
    ReleaseHiddenDrivingControls(controls);
    DriveIntent intent = Combine(s.keyboard.Intent(), s.gamepads.Intent());
    intent = Combine(intent, s.onScreen.Read(controls));
    // Tilt steers only when the player picked it as the controller type.
    bool tiltChosen = platform::VehicleSettings::Get().controller == platform::ControllerType::Tilt;
    if (tiltChosen && s.bindings.tiltSteering && s.tilt.available())
        intent.steer = Combine(intent, {0, 0, s.tilt.Steer()}).steer;
    if (!scripted) platform::VehicleInput::Current() = ToVehicleInput(intent);
    if (s.gamepads.TakePausePress()) {
        engine.input().Press(engine::Key::Escape);
        s.padPauseHeld = true;
    }
}

// Pixels per window point (above 1 on high-density screens).
float FramebufferScale(SDL_Window* window, int* fbW, int* fbH) {
    int winW = 0, winH = 0;
    SDL_GL_GetDrawableSize(window, fbW, fbH);
    SDL_GetWindowSize(window, &winW, &winH);
    return winW > 0 ? static_cast<float>(*fbW) / static_cast<float>(winW) : 1.0f;
}

// Draws the frame; showPending puts the last one on show once the work that needs no
// drawing is done.

void Draw(engine::Engine& engine, Session& s, const RenderQuality& quality, const std::function<void()>& showPending) {
    int fbW = 0, fbH = 0;
    float fbScale = FramebufferScale(s.window, &fbW, &fbH);
    CanvasLayout layout = s.Layout();
    std::vector<engine::Widget*> widgets = VisibleWidgetsInDrawOrder(engine);
    // Camera pictures render at the size they are shown.
    for (engine::Widget* w : widgets)
        if (auto* img = dynamic_cast<engine::Image*>(w))
            if (auto name = CameraImageName(img->sprite)) {
                engine::UiRect placed = layout.Place(*img);
                s.renderer->SetTextureSize(*name, static_cast<int>(placed.width * layout.scale * fbScale),
                                           static_cast<int>(placed.height * layout.scale * fbScale));
            }
    s.renderer->SetCoveredByInterface(OpaquePictureRects(widgets, layout, fbScale));
    s.renderer->Prepare(engine);
    showPending();
    if (!s.pictures) s.pictures = std::make_unique<PictureTextures>();
    if (engine.clock().frameCount % 600 == 0) s.pictures->ForgetUnused();
    s.ui->SetSmoothFills(quality.smoothInterfaceFills);
    s.renderer->Render(engine, fbW, fbH, [&] {
        s.ui->Build(widgets, layout, fbScale, s.pointers,
                    [&](const std::string& name) { return s.renderer->TextureFor(name); },
                    [&](const engine::PictureRef& picture) { return s.pictures->TextureFor(picture); });
    });
    s.ui->Submit();
}
}  // namespace

// The window's loop state between frames: the browser calls back for every frame, so
// nothing of the loop may live on a stack.
struct OpenWindow::State {
    Session s;
    engine::Engine* engine = nullptr;
    WindowOptions options;
    double ticks = 0;
    Uint64 last = 0;
    float dt = 1.0f / 60.0f;
    long frame = 0;
    // Unpaced by the display, a frame goes on show only once the next one has done the
    // work that needs no drawing (see Frame). Paced, it is shown at once: the wait for
    // the display would otherwise hold back the next frame's input.
    bool showLate = false;
    bool showPending = false;  // the last frame is drawn but not on show yet
    bool fontsPrepared = false;
    void ShowPending() {
        if (!showPending) return;
        SDL_GL_SwapWindow(s.window);
        showPending = false;
    }
};

std::unique_ptr<OpenWindow> OpenWindow::Open(engine::Engine& engine, const WindowOptions& options, int* failCode) {
    auto fail = [&](int code) {
        *failCode = code;
        return std::unique_ptr<OpenWindow>();
    };
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (!DisplayNamed()) {
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return fail(NoWindow("no display"));
    }
    // A display server still busy with the last window's goodbye now and then refuses
    // the next connection (seen under a loaded virtual display): a few tries, each
    // waiting longer, before giving up.
    const char* missing = nullptr;
    for (int attempt = 0; attempt < 4; ++attempt) {
#ifndef __EMSCRIPTEN__
        if (attempt > 0) SDL_Delay(50u << attempt);
#endif
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            missing = "no video device";
            continue;
        }
        if (!DrawsNowhere()) {
            missing = nullptr;
            break;
        }
        SDL_Quit();
        SDL_SetError("no display found");
        missing = "display";
    }
    if (missing) return fail(NoWindow(missing));
    std::unique_ptr<OpenWindow> w(new OpenWindow);
    w->state_ = std::make_unique<State>();
    State& st = *w->state_;
    Session& s = st.s;
    s.safeArea = options.safeArea;
    st.engine = &engine;
    st.options = options;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) engine::Log::Info("no gamepad support on this system");
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) s.tilt.Open();
#ifdef FUELRUN_GLES
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
#ifdef FUELRUN_GLES
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
#else
    // The 3D view is drawn into a picture with a depth buffer of its own (SceneRenderer);
    // the window takes only that finished picture and the widgets. Without a depth
    // buffer, Mesa's software rasteriser copies the picture into it on its 8-bit path.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
#if defined(__GLIBC__)
    // Software OpenGL allocates and frees frame-sized buffers every frame; kept on the
    // heap they are reused, rather than mapped afresh and faulted in page by page.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Mesa's software rasteriser starts a thread per processor, and the game's own
    // thread, which feeds it every triangle, then waits its turn for a core: one is left
    // to it unless the player has chosen a number.
    if (int cores = SDL_GetCPUCount(); cores > 2)
        setenv("LP_NUM_THREADS", std::to_string(cores - 1).c_str(), 0);
#endif
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
    if (!s.window) return fail(NoWindow("window"));
    SDL_SetWindowMinimumSize(s.window, 320, 180);
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) return fail(NoWindow("OpenGL 3.3 context"));
    SDL_GL_MakeCurrent(s.window, s.context);
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        engine::Log::Info("vsync not available; frames are not paced by the display");
    st.showLate = SDL_GL_GetSwapInterval() == 0;

    std::string why;
    s.renderer = std::make_unique<SceneRenderer>();
    if (!s.renderer->Init(&why)) {
        engine::Log::Error("3D view cannot start: " + why);
        return fail(1);
    }
    s.ui = std::make_unique<UiLayer>();
    if (!s.ui->Init(s.window, s.context, &why)) {
        engine::Log::Error("widget layer cannot start: " + why);
        return fail(1);
    }
    s.bindings = LoadControlBindings(ControlBindingsPath());
    platform::Links::SetOpener(MakeLinkOpener());
    // Sound is optional: without a device the game plays silently.
    s.engine = &engine;
#ifdef __EMSCRIPTEN__
    // In the browser the device opens on the player's first tap or key, from within
    // that event (page_sound.js): its set-up was one of the start's longest tasks,
    // and a phone holds the sound until then anyway.
    g_openSound = [&s] {
        if (InstallOpenAlAudio(*s.engine)) s.soundDevice = s.engine->audio().backend();
    };
    EM_ASM({
        if (window.fuelrunSoundWanted) window.fuelrunSoundWanted();
    });
#else
    if (AudioDeviceListed() && InstallOpenAlAudio(engine)) s.soundDevice = engine.audio().backend();
#endif

    st.ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    st.last = SDL_GetPerformanceCounter();
    return w;
}

OpenWindow::~OpenWindow() { platform::VehicleInput::Current().Clear(); }

bool OpenWindow::Frame() {
    State& st = *state_;
    Session& s = st.s;
    engine::Engine& engine = *st.engine;
    const WindowOptions& options = st.options;
#ifdef __EMSCRIPTEN__
    // The first callback only makes the widgets' font atlas, so the page's thread
    // gets back to the browser between it and the first frame rather than doing both
    // in one long task (the loading cover is on show meanwhile).
    if (!st.fontsPrepared) {
        st.fontsPrepared = true;
        int fbW = 0, fbH = 0;
        float fbScale = FramebufferScale(s.window, &fbW, &fbH);
        s.ui->PrepareFonts(s.Layout().scale * fbScale);
        return true;
    }
#endif
    const long frame = ++st.frame;
    auto stop = [&st] {
        st.ShowPending();
        return false;
    };
    if (options.maxFrames >= 0 && frame > options.maxFrames) return stop();
    if (options.onFrameStart) options.onFrameStart(frame);
    if (options.platformSafeArea) s.safeArea = engine::Widest(options.safeArea, options.platformSafeArea());
    if (!HandleEvents(engine, s)) return stop();
    const float step = options.gameStep > 0 ? options.gameStep : options.scripted ? 1.0f / 60.0f : st.dt;
    FeedDriver(engine, s, step, options.scripted);
#ifdef __EMSCRIPTEN__
    // Before the player's first tap opens the sound device: its music made ahead.
    if (!s.soundDevice) MakeGameSoundsAhead(kMusicWorkPerFrame);
#endif
    engine.Frame(step);
    // The quality this frame is drawn at (the frame may have changed it).
    const RenderQuality quality = QualityForLevel(engine.qualityLevel());
    s.keyboard.EndFrame();
    s.gamepads.EndFrame();
    if (s.padPauseHeld) {
        engine.input().Release(engine::Key::Escape);
        s.padPauseHeld = false;
    }
    // The last frame goes on show only after this frame's input, simulation and the
    // gathering of what it shows: its pixels were being filled meanwhile.
    if (engine.quitRequested()) return stop();
    if (SDL_GetWindowFlags(s.window) & SDL_WINDOW_MINIMIZED) {
        st.ShowPending();
#ifndef __EMSCRIPTEN__
        SDL_Delay(16);  // nothing to show; vsync would not pace the loop either
#endif
    } else {
        Draw(engine, s, quality, [&st] { st.ShowPending(); });
        if (frame == options.screenshotFrame && !options.screenshotPath.empty())
            SaveScreenshot(options.screenshotPath);
        if (options.drawStats) *options.drawStats = s.renderer->stats();
        if (options.onFrameDrawn) options.onFrameDrawn(frame);
        st.showPending = true;
#ifdef __EMSCRIPTEN__
        st.ShowPending();  // the browser shows the canvas when the callback returns
#else
        if (st.showLate)
            SceneRenderer::StartFilling();
        else
            st.ShowPending();
#endif
    }

    Uint64 now = SDL_GetPerformanceCounter();
    st.dt = static_cast<float>(static_cast<double>(now - st.last) / st.ticks);
    st.last = now;
    s.stats.Record(st.dt);
    if (options.adaptiveViewScale && !options.scripted) {
        s.renderer->SetViewScale(s.viewScale.Update(st.dt, quality.renderScale, quality.lowestRenderScale));
    }
    return true;
}

void OpenWindow::PrintStats() const {
    const SceneDrawStats& d = state_->s.renderer->stats();
    std::printf("%s\n", state_->s.stats.Summary().c_str());
    std::printf("last frame: %d drawn, %d culled, %d shadow casters, %d texture views, quality %d\n", d.drawn,
                d.culled, d.shadowCasters, d.textureViews, state_->engine->qualityLevel());
}

#ifdef __EMSCRIPTEN__
// The browser owns the loop: it calls back once per display frame, and the window
// stays open for as long as the page.
int RunWindow(engine::Engine& engine, const WindowOptions& options) {
    // The window opens in the first callback, so that the game's own start and the
    // WebGL context's creation are two tasks of the page's thread rather than one
    // (a failure is logged there, and the canvas tells the page of a refused context).
    struct Loop {
        engine::Engine* engine;
        WindowOptions options;
        std::unique_ptr<OpenWindow> window;
    };
    emscripten_set_main_loop_arg(
        [](void* arg) {
            auto* loop = static_cast<Loop*>(arg);
            if (!loop->window) {
                int code = 0;
                loop->window = OpenWindow::Open(*loop->engine, loop->options, &code);
                if (loop->window) return;
            } else if (loop->window->Frame()) {
                return;
            }
            emscripten_cancel_main_loop();
            delete loop;
        },
        new Loop{&engine, options, nullptr}, 0, false);
    return 0;
}
#else
int RunWindow(engine::Engine& engine, const WindowOptions& options) {
    int code = 0;
    std::unique_ptr<OpenWindow> w = OpenWindow::Open(engine, options, &code);
    if (!w) return code;
    while (w->Frame()) {
    }
    if (options.stats) w->PrintStats();
    return 0;
}
#endif

}  // namespace backends

#ifdef __EMSCRIPTEN__
// Called by the page on the player's first activation once the game wants its sound.
extern "C" EMSCRIPTEN_KEEPALIVE void fuelrun_open_sound() {
    if (!backends::g_openSound) return;
    auto open = std::move(backends::g_openSound);
    backends::g_openSound = nullptr;
    open();
}
#endif

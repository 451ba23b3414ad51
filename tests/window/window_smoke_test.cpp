// The real window under a display (a virtual one in CI): the demo scene draws, the
// screenshot is not blank, and renderers in view are told so. Skipped without DISPLAY.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <unistd.h>

#include "backends/gl/pixel_image.h"
#include "backends/sdl/run_window.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_field.h"
#include "engine/ui/widget.h"
#include "window/demo_scene.h"
#include "window/outside_leak_check.h"

namespace {

// Every frame is a 60th of a second of game time, so what moves on screen (a released
// steering wheel springing back) is the same however fast this machine draws.
int RunWindowOutsideLeakCheck(engine::Engine& e, backends::WindowOptions options) {
    options.gameStep = 1.0f / 60.0f;
    return windowtest::OutsideLeakCheck([&] { return backends::RunWindow(e, options); });
}

class CountsVisibility : public engine::Component {
public:
    int entered = 0;
    void OnBecameVisible() override { ++entered; }
};

class WindowSmoke : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no DISPLAY: the window needs a display (try xvfb-run)";
        // A folder of this run's own: two runs of the suite at once must not read each
        // other's pictures.
        dir = std::filesystem::path(FUELRUN_BINARY_DIR) / ("window_smoke-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Paths::SetDataDirOverride(dir.string());
    }
    void TearDown() override {
        engine::Paths::SetDataDirOverride("");
        // The pictures of a failed test stay, to be looked at.
        std::error_code ec;
        if (!HasFailure()) std::filesystem::remove_all(dir, ec);
        else std::cout << "pictures kept in " << dir.string() << '\n';
    }
    // Runs the window and reads back the picture it took of the frame before its last.
    std::optional<backends::PixelImage> Shoot(engine::Engine& e, backends::WindowOptions options, const char* file) {
        options.screenshotFrame = options.maxFrames - 1;
        options.screenshotPath = (dir / file).string();
        std::filesystem::remove(options.screenshotPath);
        if (RunWindowOutsideLeakCheck(e, options) != 0) return std::nullopt;
        return backends::ReadPngFile(options.screenshotPath);
    }
    // A matte plane of one colour.
    static engine::MeshRenderer* Flat(engine::Engine& e, const char* name, engine::Vec3 at, engine::Vec3 scale,
                                      engine::Color colour) {
        auto* o = e.CreateObject(name);
        o->transform().localPosition = at;
        o->transform().localScale = scale;
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->mesh.shape = engine::MeshShape::Plane;
        r->material = engine::MakeMaterial(name, colour, 0, 0);
        return r;
    }
    std::filesystem::path dir;
};

TEST_P(WindowSmoke, DemoSceneDrawsAtEachQualityLevel) {
    const int quality = GetParam();
    engine::Engine e;
    e.SetQualityLevel(quality);
    windowtest::BuildDemoScene(e);
    auto* ahead = e.Find("Car_Red_Body")->AddComponent<CountsVisibility>();
    auto* behind = e.CreateObject("BehindTheCamera");
    behind->transform().localPosition = {0, 2, -40};
    behind->AddComponent<engine::MeshRenderer>();
    auto* behindCount = behind->AddComponent<CountsVisibility>();

    backends::WindowOptions options;
    options.maxFrames = 4;
    auto shot = Shoot(e, options, ("demo_quality" + std::to_string(quality) + ".png").c_str());
    ASSERT_TRUE(shot);
    EXPECT_FALSE(backends::IsBlankImage(*shot));
    EXPECT_TRUE(e.Find("Car_Red_Body")->GetComponent<engine::MeshRenderer>()->isVisible);
    EXPECT_EQ(ahead->entered, 1);  // once, on entering the view, not every frame
    EXPECT_FALSE(behind->GetComponent<engine::MeshRenderer>()->isVisible);
    EXPECT_EQ(behindCount->entered, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "controls.cfg"));
}

INSTANTIATE_TEST_SUITE_P(Quality, WindowSmoke, ::testing::Values(0, 1, 2));

// A shape with a cheaper build is drawn with it once it is small on screen, and a shape
// without one is then left out; the same shape near the camera keeps its full mesh. One
// window: the counts of the three builds add up to a different total for each mistake.
TEST_F(WindowSmoke, ShapesSmallOnScreenTakeTheirCheaperBuild) {
    auto columns = [](int sides) {
        engine::MeshBuilder b;
        b.Column({0, 0, 0}, 0.5f, 1, sides, engine::MeshBuilder::Face::Plain(engine::Color::White()));
        return b.Take();
    };
    const engine::MeshDataRef full = columns(60), cheap = columns(6);
    engine::Engine e;
    e.SetQualityLevel(0);  // no shadow pass to count
    e.CreateObject("MainCamera")->AddComponent<engine::Camera>();
    auto shape = [&](const char* name, engine::Vec3 at, bool withCheapBuild) {
        auto* o = e.CreateObject(name);
        o->transform().localPosition = at;
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->mesh.shape = engine::MeshShape::Custom;
        r->mesh.data = full;
        if (withCheapBuild) r->mesh.distantData = cheap;
        r->mesh.distantBelowPixels = 10;
        return r;
    };
    std::vector<engine::MeshRenderer*> shapes = {shape("Near", {0, -0.5f, 4}, true),
                                                 shape("FarWithCheapBuild", {-4, -0.5f, 60}, true),
                                                 shape("FarWithout", {4, -0.5f, 60}, false)};

    backends::SceneDrawStats stats;
    backends::WindowOptions options;
    options.maxFrames = 2;
    options.drawStats = &stats;
    ASSERT_EQ(RunWindowOutsideLeakCheck(e, options), 0);
    EXPECT_EQ(stats.triangles, static_cast<long>((full->indices.size() + cheap->indices.size()) / 3));
    for (auto* r : shapes) EXPECT_TRUE(r->isVisible) << r->gameObject().name();  // in view: only the build changes
}

TEST_F(WindowSmoke, FadeCoversTheWholeOfAWideWindow) {
    engine::Engine e;
    windowtest::BuildDemoScene(e);
    auto* fade = e.CreateObject("Fade")->AddComponent<engine::Image>();
    fade->rect = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
    fade->color = engine::Color::Black();
    backends::WindowOptions options;
    options.width = 1600;  // wider than 16:9: the fade stretches to both edges
    options.maxFrames = 3;
    auto shot = Shoot(e, options, "fade_wide.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 1600);
    EXPECT_TRUE(backends::IsBlankImage(*shot));  // black everywhere, bars included
    EXPECT_EQ(shot->rgba[0], 0);
}

// The 3D view is left unshaded under an opaque picture of the interface (the minimap
// here), and not a pixel of the window shows it: the same frame with the picture a
// shade short of opaque, which covers nothing, is the same picture.
TEST_F(WindowSmoke, NothingShowsOfTheViewLeftUnshadedUnderAnOpaquePicture) {
    auto shoot = [&](float alpha, const char* file) {
        engine::Engine e;
        e.SetQualityLevel(1);  // smoothed and scaled up: the passes that reach past an edge
        windowtest::BuildDemoScene(e);
        e.Find("Minimap")->GetComponent<engine::Image>()->color.a = alpha;
        // The shot shows what the minimap camera drew in its third frame: a picture
        // from a camera's first frame now and then reaches the window missing on the
        // software rasteriser under load (7 of 25 shots on frame 2, none of 25 on frame 4).
        backends::WindowOptions options;
        options.maxFrames = 5;
        return Shoot(e, options, file);
    };
    auto covered = shoot(1, "covered.png"), seen = shoot(0.999f, "not_covered.png");
    ASSERT_TRUE(covered && seen);
    ASSERT_EQ(covered->rgba.size(), seen->rgba.size());
    size_t differ = 0;
    for (size_t i = 0; i < covered->rgba.size(); ++i) differ += covered->rgba[i] != seen->rgba[i];
    EXPECT_EQ(differ, 0u);
}

// The ground under the streets is drawn after them, yet shows only where they leave it
// bare: a red road across a green underlay, seen from above.
TEST_F(WindowSmoke, AnUnderlayShowsOnlyWhereNothingCoversIt) {
    engine::Engine e;
    Flat(e, "Ground", {0, -0.03f, 0}, {200, 1, 200}, engine::Color::Rgb(0, 200, 0))->underlay = true;
    Flat(e, "Road", {0, 0, 0}, {6, 1, 200}, engine::Color::Rgb(200, 0, 0));
    auto* cam = e.CreateObject("MainCamera");
    cam->transform().localPosition = {0, 10, 0};
    cam->transform().localRotation = engine::Quat::Euler(90, 0, 0);
    cam->AddComponent<engine::Camera>();
    backends::WindowOptions options;
    options.maxFrames = 3;
    auto shot = Shoot(e, options, "underlay.png");
    ASSERT_TRUE(shot);
    auto at = [&](int x, int y) { return &shot->rgba[(static_cast<size_t>(y) * shot->width + x) * 4]; };
    const uint8_t* road = at(shot->width / 2, shot->height / 2);
    const uint8_t* ground = at(shot->width / 10, shot->height / 2);
    EXPECT_GT(road[0], road[1] + 60);
    EXPECT_GT(ground[1], ground[0] + 60);
}

// A puff half sunk in the road thins out towards it: the road cuts no hard line across
// the smoke. White smoke on a black road, down the column through the puff's middle.
TEST_F(WindowSmoke, SmokeMeetsTheRoadWithoutAHardLine) {
    engine::Engine e;
    e.SetQualityLevel(2);  // effects on, the view at the window's size
    Flat(e, "Road", {0, 0, 0}, {200, 1, 200}, engine::Color::Black());
    auto* cam = e.CreateObject("MainCamera");
    cam->transform().localPosition = {0, 1.2f, -6};  // level: the horizon is the middle row
    cam->AddComponent<engine::Camera>();
    engine::Particle puff;
    puff.position = {0, 0, 0};
    puff.size = 1;
    puff.life = 1000;
    puff.age = 1;  // past its first brightening, nowhere near fading
    puff.color = {1, 1, 1, 0.9f};
    engine::ParticleField::Of(e).Emit(puff);

    backends::WindowOptions options;
    options.maxFrames = 3;
    auto shot = Shoot(e, options, "smoke_on_road.png");
    ASSERT_TRUE(shot);
    auto green = [&](int y) { return static_cast<int>(shot->rgba[(static_cast<size_t>(y) * shot->width + shot->width / 2) * 4 + 1]); };
    int brightest = 0, steepest = 0;
    for (int y = shot->height / 2 + shot->height / 50; y + 1 < shot->height; ++y) {
        brightest = std::max(brightest, green(y));
        steepest = std::max(steepest, std::abs(green(y + 1) - green(y)));
    }
    EXPECT_GT(brightest, 120);  // the smoke is there
    EXPECT_LT(steepest, 30);    // and fades into the road
}

}  // namespace

#include "app/game_session.h"

namespace {
TEST(WindowedGame, TheGameRunsInAWindow) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    app::CommandLine cl;
    cl.dataDir = (std::filesystem::path(FUELRUN_BINARY_DIR) / ("window_smoke_game-" + std::to_string(::getpid()))).string();
    app::GameSession session(cl);
    ASSERT_FALSE(session.folderInUse());
    backends::WindowOptions options;
    options.maxFrames = 30;
    options.screenshotFrame = 30;
    options.screenshotPath = (std::filesystem::path(cl.dataDir) / "garage.png").string();
    EXPECT_EQ(RunWindowOutsideLeakCheck(session.engine(), options), 0);
    auto shot = backends::ReadPngFile(options.screenshotPath);
    ASSERT_TRUE(shot);
    EXPECT_FALSE(backends::IsBlankImage(*shot));
    engine::Paths::SetDataDirOverride("");
    std::error_code ec;
    std::filesystem::remove_all(cl.dataDir, ec);
}
}  // namespace

#include "backends/sdl/synthetic_input.h"
#include "engine/ui/touch_controls.h"
#include "platform/driving_control_names.h"
#include "platform/vehicle_input.h"

namespace {
// What the game would see each frame.
class RecordsDriver : public engine::Component {
public:
    std::vector<platform::VehicleInput> inputs;
    int escapes = 0;
    void Update() override {
        inputs.push_back(platform::VehicleInput::Current());
        if (engine::Input::GetKeyDown(engine::Key::Escape)) ++escapes;
    }
};

TEST_F(WindowSmoke, KeysFingersAndClicksReachTheGame) {
    engine::Engine e;
    auto* rec = e.CreateObject("Recorder")->AddComponent<RecordsDriver>();
    auto* gas = e.CreateObject(platform::driving_controls::kGasPedal)->AddComponent<engine::HoldButton>();
    gas->rect = {1080, 520, 160, 160};
    auto* pause = e.CreateObject("Button_Pause")->AddComponent<engine::Button>();
    pause->rect = {40, 40, 200, 80};
    int clicks = 0;
    pause->onClick = [&] { ++clicks; };

    backends::WindowOptions options;  // 1280x720: window points are canvas units
    options.maxFrames = 8;
    options.onFrameStart = [](long frame) {
        constexpr backends::KeyCode kLeft = 0x40000050, kEscape = 27;  // the window library's codes
        switch (frame) {
            case 2: backends::InjectKey(kLeft, true); break;
            case 3:
                backends::InjectKey(kLeft, false);
                backends::InjectKey(kEscape, true);
                backends::InjectFinger(5, backends::FingerPhase::Down, 1160.0f / 1280, 600.0f / 720);
                break;
            case 4:
                backends::InjectKey(kEscape, false);
                backends::InjectMouseButton(100, 60, true);
                break;
            case 5:
                backends::InjectMouseButton(110, 70, false);
                backends::InjectFinger(5, backends::FingerPhase::Up, 1160.0f / 1280, 600.0f / 720);
                break;
            default: break;
        }
    };
    ASSERT_EQ(RunWindowOutsideLeakCheck(e, options), 0);
    ASSERT_GE(rec->inputs.size(), 6u);
    EXPECT_FLOAT_EQ(rec->inputs[1].steer, -1);  // frame 2: the left arrow held
    EXPECT_FLOAT_EQ(rec->inputs[2].steer, 0);
    EXPECT_FLOAT_EQ(rec->inputs[2].throttle, 1);  // frames 3-4: a finger on the gas pedal
    EXPECT_FLOAT_EQ(rec->inputs[3].throttle, 1);
    EXPECT_FLOAT_EQ(rec->inputs[4].throttle, 0);
    EXPECT_EQ(rec->escapes, 1);
    EXPECT_EQ(clicks, 1);
}
}  // namespace

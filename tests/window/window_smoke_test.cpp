// The real window under a display (a virtual one in CI): the demo scene draws, the
// screenshot is not blank, and renderers in view are told so. Skipped without DISPLAY.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "backends/gl/pixel_image.h"
#include "backends/sdl/run_window.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"
#include "window/demo_scene.h"
#include "window/outside_leak_check.h"

namespace {

int RunWindowOutsideLeakCheck(engine::Engine& e, const backends::WindowOptions& options) {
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
        dir = std::filesystem::path(FUELRUN_BINARY_DIR) / "window_smoke";
        std::filesystem::create_directories(dir);
        engine::Paths::SetDataDirOverride(dir.string());
    }
    void TearDown() override { engine::Paths::SetDataDirOverride(""); }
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
    options.screenshotFrame = 3;
    options.screenshotPath = (dir / ("demo_quality" + std::to_string(quality) + ".png")).string();
    std::filesystem::remove(options.screenshotPath);
    ASSERT_EQ(RunWindowOutsideLeakCheck(e, options), 0);

    auto shot = backends::ReadPngFile(options.screenshotPath);
    ASSERT_TRUE(shot) << options.screenshotPath;
    EXPECT_FALSE(backends::IsBlankImage(*shot));
    EXPECT_TRUE(e.Find("Car_Red_Body")->GetComponent<engine::MeshRenderer>()->isVisible);
    EXPECT_EQ(ahead->entered, 1);  // once, on entering the view, not every frame
    EXPECT_FALSE(behind->GetComponent<engine::MeshRenderer>()->isVisible);
    EXPECT_EQ(behindCount->entered, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "controls.cfg"));
}

INSTANTIATE_TEST_SUITE_P(Quality, WindowSmoke, ::testing::Values(0, 1, 2));

TEST_F(WindowSmoke, FadeCoversTheWholeOfAWideWindow) {
    engine::Engine e;
    windowtest::BuildDemoScene(e);
    auto* fade = e.CreateObject("Fade")->AddComponent<engine::Image>();
    fade->rect = {0, 0, engine::kCanvasWidth, engine::kCanvasHeight};
    fade->color = engine::Color::Black();
    backends::WindowOptions options;
    options.width = 1600;  // wider than 16:9: bars left and right of the canvas
    options.maxFrames = 2;
    options.screenshotFrame = 2;
    options.screenshotPath = (dir / "fade_wide.png").string();
    ASSERT_EQ(RunWindowOutsideLeakCheck(e, options), 0);
    auto shot = backends::ReadPngFile(options.screenshotPath);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 1600);
    EXPECT_TRUE(backends::IsBlankImage(*shot));  // black everywhere, bars included
    EXPECT_EQ(shot->rgba[0], 0);
}

}  // namespace

#include "app/game_session.h"

namespace {
TEST(WindowedGame, TheGameRunsInAWindow) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
    app::CommandLine cl;
    cl.dataDir = (std::filesystem::path(FUELRUN_BINARY_DIR) / "window_smoke_game").string();
    app::GameSession session(cl);
    backends::WindowOptions options;
    options.maxFrames = 30;
    EXPECT_EQ(RunWindowOutsideLeakCheck(session.engine(), options), 0);
    engine::Paths::SetDataDirOverride("");
}
}  // namespace

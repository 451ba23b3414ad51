// The play scene "PlayScene": the city with the start marker, the eleven car
// templates, the three drive-mode groups (switched off; the set-up switches on the
// one of the chosen mode), and the canvas with the drive panel, the pause menu, the
// in-drive upgrade and suspension panels, the minimap and the chase's game-over
// screen.
#include "ads/ad_control_play.h"
#include "drive/city_upgrade_menu.h"
#include "drive/pause_key.h"
#include "drive/hit_buzz.h"
#include "drive/put_away_pause.h"
#include "drive/screen_kept_on.h"
#include "drive/play_scene_manager.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "scenes/manager_object.h"
#include "scenes/play/play_builders.h"
#include "scenes/play/play_world.h"
#include "scenes/play/world_layout.h"
#include "scenes/scenes.h"
#include "scenes/ui_builder.h"
#include "shell/game_sounds.h"

namespace fuelrun {
namespace {
engine::GameObject* ModeGroup(engine::Engine& e, const char* name, engine::GameObject* root,
                              void (*build)(engine::Engine&, engine::GameObject*)) {
    engine::GameObject* group = ui::MakePanel(e, name, root, false);
    build(e, group);
    return group;
}
}  // namespace

void BuildPlayScene(engine::Engine& engine) {
    using namespace play_scene;
    auto* setup = MakeManager<PlaySceneManager>(engine, "PlaySceneManager");
    auto* menu = MakeManager<PlaySceneMenuManager>(engine, "PlaySceneMenuManager");
    engine::GameObject& menuObject = menu->gameObject();
    auto* sounds = menuObject.AddComponent<engine::AudioSource>();
    // The clicks and the game-over jingle: the pause menu and the game over silence
    // the effects, and these must still be heard.
    sounds->outputAudioMixerGroup = &engine.audio().mixer().interface();
    menu->clickAudio = sounds::Click;
    menu->gameOverAudio = sounds::GameOver;
    menuObject.AddComponent<PauseKey>();
    menuObject.AddComponent<PutAwayPause>();
    menuObject.AddComponent<ScreenKeptOn>();
    menuObject.AddComponent<HitBuzz>();
    auto* tuning = engine.CreateObject("CityUpgradeMenu")->AddComponent<CityUpgradeMenu>();

    PlayContext p{engine, engine.CreateObject("World"), engine.CreateObject("Canvas"), setup, menu, tuning};
    BuildDriveWorld(p);
    BuildCarTemplates(p);
    setup->FreeModeGroup = ModeGroup(engine, "FreeModeGroup", p.root, BuildFreeModeGroup);
    setup->TrafficModeGroup = ModeGroup(engine, "TrafficModeGroup", p.root, BuildTrafficModeGroup);
    setup->ChasingModeGroup = ModeGroup(engine, "ChasingModeGroup", p.root, BuildChasingModeGroup);
    BuildWorldExtras(engine, p.root);

    BuildDrivePanel(p);
    BuildMinimap(engine, p.canvas);
    BuildUpgradePanels(p);
    BuildPauseMenu(p);
    BuildGameOverScreen(p);
    AnchorPlayScreens(engine);
    // The game-over screen stands alone: the drive's read-outs and labels go.
    for (const char* name : {"MinimapPanel", "RearMirror", "Button_ChangeView", "ChaseHud", "PoliceIndicator"})
        if (engine::GameObject* o = engine.FindAny(name)) menu->hiddenByGameOver.push_back(o);
    engine.CreateObject("AdControlPlay")->AddComponent<AdControlPlay>();
    play_world::OpenTheSky(engine);

    // The menu settles its screens as it wakes; the set-up spawns the car and
    // switches on the mode group when the scene's first frame starts it.
    menuObject.SetActive(true);
    setup->gameObject().SetActive(true);
}

}  // namespace fuelrun

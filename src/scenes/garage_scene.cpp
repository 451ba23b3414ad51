// The garage scene "MainMenuScene": the showcase on its turntable with the orbit
// camera, and the garage's panels on the canvas.
#include "ads/ad_control_menu.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "garage/garage_looks.h"
#include "platform/orbit_camera.h"
#include "scenes/garage/garage_builders.h"
#include "scenes/manager_object.h"
#include "scenes/scenes.h"
#include "shell/audio_sound_manager.h"
#include "shell/game_sounds.h"

namespace fuelrun {

void BuildGarageScene(engine::Engine& engine) {
    using namespace garage_scene;
    auto* paint = MakeManager<CarColorManager>(engine, "CarColorManager");
    auto* shop = MakeManager<UpgradeMenu>(engine, "UpgradeMenu");
    auto* menu = MakeManager<MainMenuManager>(engine, "MainMenuManager");
    auto* showcase = MakeManager<ChangeCarMenu>(engine, "ChangeCarMenu");

    engine::GameObject& menuObject = menu->gameObject();
    auto* click = menuObject.AddComponent<engine::AudioSource>();
    click->outputAudioMixerGroup = &engine.audio().mixer().interface();
    menu->clickAudio = sounds::Click;
    menuObject.AddComponent<AdControlMenu>();

    GarageContext g{engine, engine.CreateObject("Canvas"), menu, showcase, paint, shop};
    g.confirm = menuObject.AddComponent<PurchaseConfirmation>();
    g.celebrate = menuObject.AddComponent<PurchaseCelebration>();
    g.celebrate->source = click;
    g.celebrate->chime = sounds::Pickup;
    BuildGarageWorld(g);
    BuildShowcase(g);
    g.celebrate->stand = &engine.Find("Showcase")->transform();
    BuildMainPanels(g);
    BuildUpgradePanel(g);
    BuildPaintPanel(g);
    BuildSettingsPanel(g);
    BuildDrivePanel(g);
    BuildMessagePanels(g);
    // The turntable camera keeps the car in view beside whichever panel is open.
    if (menu->menuCam) {
        auto* framing = menu->menuCam->AddComponent<ShowcaseFraming>();
        framing->orbit = menu->menuCam->GetComponent<platform::OrbitCamera>();
        framing->leftOfCar = engine.FindAny("panelCarStats_Background")->GetComponent<engine::Image>();
        framing->rightOfCar = engine.FindAny("panelUpgradeCar_Background")->GetComponent<engine::Image>();
    }

    // The selection holder first, so the shown car can announce itself at once; the
    // showcase last, since opening it shows the car.
    paint->gameObject().SetActive(true);
    shop->gameObject().SetActive(true);
    menuObject.SetActive(true);
    showcase->gameObject().SetActive(true);
}

}  // namespace fuelrun

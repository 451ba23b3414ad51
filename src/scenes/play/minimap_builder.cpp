// The minimap: a camera looking straight down from above the player's arrow renders
// into the texture "minimap", shown in the corner of the screen; the player's arrow,
// the police arrow (shown by the chase) and the pickups' dots float over the city on
// a layer only that camera draws. Built after the drive panel, so this is also where
// the chase is linked to the drive panel's buttons.
#include "chase/chasing_mode_manager.h"
#include "drive/gear_button_set_active.h"
#include "drive/map_car_icon.h"
#include "drive/minimap_cam.h"
#include "drive/mm_icon.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/play/play_builders.h"
#include "scenes/play/play_world.h"
#include "scenes/play/world_layout.h"
#include "scenes/ui_builder.h"

namespace fuelrun {
namespace {
using namespace play_world;

constexpr float kIconHeight = 60;

template <typename Icon>
Icon* MakeCarIcon(engine::Engine& e, const char* name, engine::Color color) {
    engine::GameObject* icon = e.CreateObject(name);
    icon->SetLayer(kMinimapLayer);
    engine::GameObject* arrow = e.CreateObject(name + std::string("Arrow"), icon);
    arrow->SetLayer(kMinimapLayer);
    arrow->transform().localScale = {6, 1, 10};
    arrow->AddComponent<engine::MeshRenderer>()->material = engine::MakeMaterial(name, color, 0, 0.3f, color);
    engine::GameObject* nose = e.CreateObject(name + std::string("Nose"), icon);
    nose->SetLayer(kMinimapLayer);
    nose->transform().localPosition = {0, 0, 6};
    nose->transform().localScale = {3, 1, 3};
    nose->AddComponent<engine::MeshRenderer>()->material = engine::MakeMaterial(name, color, 0, 0.3f, color);
    auto* c = icon->AddComponent<Icon>();
    c->offsetY = kIconHeight;
    return c;
}

// The chase's references to objects built after its group.
void LinkChase(engine::Engine& e, engine::GameObject* minimapCamera, engine::GameObject* policeIcon) {
    for (auto& o : e.objects())
        if (auto* icon = o->GetComponent<MMIcon>(); icon && !icon->MinimapCam) icon->MinimapCam = minimapCamera;
    auto* chase = ChasingModeManager::Instance();
    if (!chase) return;
    chase->policeMMIcon = policeIcon;
    chase->keyButton = e.FindAny(play_scene::kEngineKeyButton);
    chase->resetCarButton = e.FindAny(play_scene::kResetCarButton);
}
}  // namespace

void BuildMinimap(engine::Engine& engine, engine::GameObject* canvas) {
    auto* player = MakeCarIcon<MapPlayerIcon>(engine, "MapPlayerIcon", engine::Color::Rgb(40, 200, 255));

    engine::GameObject* camObject = engine.CreateObject("MinimapCamera");
    camObject->transform().localRotation = engine::Quat::Euler(90, 0, 0);  // straight down, north up
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = kMinimapSize;
    cam->targetTexture = "minimap";
    cam->farClip = 400;
    cam->depth = -2;
    cam->background = engine::Color::Rgb(30, 34, 40);
    auto* follow = camObject->AddComponent<MinimapCam>();
    follow->target = &player->gameObject();
    follow->offset = {0, 150, 0};

    auto* police = MakeCarIcon<MapPoliceIcon>(engine, "MapPoliceIcon", engine::Color::Rgb(255, 50, 50));
    police->target = engine.FindAny(kPoliceCarName);
    police->MinimapCam = camObject;
    police->MinimapSize = kMinimapSize;
    police->gameObject().SetActive(false);  // the chase shows it

    engine::GameObject* panel = ui::MakePanel(engine, "MinimapPanel", canvas);
    ui::MakeImage(engine, "MinimapFrame", panel, {16, 96, 228, 228}, ui::palette::Dim);
    auto* map = ui::MakeImage(engine, "Minimap", panel, {20, 100, 220, 220}, engine::Color::White(), "rt:minimap");
    map->roundCorners = false;

    if (engine::GameObject* gears = engine.FindAny("GearButtons"); gears && !gears->GetComponent<GearButtonSetActive>())
        gears->AddComponent<GearButtonSetActive>();
    LinkChase(engine, camObject, &police->gameObject());
    HideMinimapLayer(engine);
}

}  // namespace fuelrun

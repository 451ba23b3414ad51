// The minimap: a flat picture of the city drawn once at load, shown in the corner of
// the screen round the minimap camera's point (which follows the player's icon), with
// the player's arrow turned by the car's heading, the police badge (shown by the
// chase) and the pickup's can drawn over it; a far pickup shows as an arrow on the
// map's border. No 3D pass: nothing is lit or shadowed. Built after the drive panel,
// so this is also where the chase is linked to the drive panel's buttons.
#include "chase/chasing_mode_manager.h"
#include "drive/gear_button_set_active.h"
#include "drive/map_car_icon.h"
#include "drive/minimap_cam.h"
#include "drive/minimap_picture.h"
#include "drive/mm_icon.h"
#include "engine/ui/map_view.h"
#include "platform/traffic/road_network.h"
#include "scenes/play/play_builders.h"
#include "scenes/play/play_world.h"
#include "scenes/play/world_layout.h"
#include "scenes/ui_builder.h"

namespace fuelrun {
namespace {
using namespace play_world;

constexpr float kIconHeight = 60;

// The icons are bare points the minimap's markers read; the map draws them.
template <typename Icon>
Icon* MakeCarIcon(engine::Engine& e, const char* name) {
    engine::GameObject* icon = e.CreateObject(name);
    icon->SetLayer(kMinimapLayer);
    auto* c = icon->AddComponent<Icon>();
    c->offsetY = kIconHeight;
    return c;
}

CityMap DrawSceneCityMap(engine::Engine& e) {
    for (auto& o : e.objects())
        if (auto* roads = o->GetComponent<platform::RoadNetwork>())
            return DrawCityMap(*roads, platform::RoadGrid{}.roadWidth * 0.5f);
    platform::RoadNetwork none;
    return DrawCityMap(none, 5);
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
    auto* player = MakeCarIcon<MapPlayerIcon>(engine, "MapPlayerIcon");

    engine::GameObject* camObject = engine.CreateObject("MinimapCamera");
    auto* follow = camObject->AddComponent<MinimapCam>();
    follow->target = &player->gameObject();
    follow->offset = {0, 150, 0};

    auto* police = MakeCarIcon<MapPoliceIcon>(engine, "MapPoliceIcon");
    police->target = engine.FindAny(kPoliceCarName);
    police->MinimapCam = camObject;
    police->MinimapSize = kMinimapSize;
    police->gameObject().SetActive(false);  // the chase shows it

    engine::GameObject* panel = ui::MakePanel(engine, "MinimapPanel", canvas);
    ui::MakeImage(engine, "MinimapFrame", panel, {16, 96, 228, 228}, engine::Color::Rgb(0, 0, 0, 0.75f));
    auto* map = engine.CreateObject("Minimap", panel)->AddComponent<engine::MapView>();
    map->rect = {20, 100, 220, 220};
    CityMap city = DrawSceneCityMap(engine);
    map->picture = city.picture;
    map->pictureOrigin = city.origin;
    map->pictureSize = city.size;
    map->centre = camObject;
    map->halfSize = kMinimapSize;
    // Pickups first, the player's arrow last, on top.
    for (auto& o : engine.objects())
        if (o->GetComponent<MMIcon>())
            map->markers.push_back({o.get(), "fuel_can", engine::Color::White(), 24, false, o->parent(),
                                    engine::Color::Rgb(90, 240, 110)});
    // The free drive's station, workshop and tuning shop, kept on the border when far
    // off so the way to them shows.
    const struct {
        const char* zone;
        const char* sprite;
        engine::Color tint;
    } places[] = {{"GasStation", "fuel_can", engine::Color::Rgb(255, 190, 40)},
                  {"RepairArea", "wheel", engine::Color::Rgb(90, 160, 255)},
                  {"TuningShopZone", "tune", engine::Color::Rgb(255, 150, 20)}};
    for (const auto& place : places)
        if (engine::GameObject* zone = engine.FindAny(place.zone))
            map->markers.push_back({zone, place.sprite, place.tint, 22, false, nullptr, place.tint});
    map->markers.push_back({&police->gameObject(), "police", engine::Color::White(), 24, false, police->target,
                            engine::Color::Rgb(255, 70, 70)});
    map->markers.push_back({&player->gameObject(), "map_arrow", engine::Color::Rgb(60, 210, 255), 26, true});

    if (engine::GameObject* gears = engine.FindAny("GearButtons"); gears && !gears->GetComponent<GearButtonSetActive>())
        gears->AddComponent<GearButtonSetActive>();
    LinkChase(engine, camObject, &police->gameObject());
    HideMinimapLayer(engine);
}

}  // namespace fuelrun

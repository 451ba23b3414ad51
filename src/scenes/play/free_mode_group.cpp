// Free driving: a refuelling station beside the start road, a repair area a block on,
// and a tuning-shop zone a block back that offers the in-drive upgrade panel, each on
// a forecourt of its own off the traffic lanes.
#include "drive/car_repair_area.h"
#include "drive/disable_when_click.h"
#include "drive/gas_station_activator.h"
#include "drive/open_menu_collider.h"
#include "drive/play_scene_menu_manager.h"
#include "drive/refuel_zone.h"
#include "scenes/city_builder.h"
#include "scenes/play/landmarks.h"
#include "scenes/play/out_of_fuel_builder.h"
#include "scenes/play/play_world.h"
#include "scenes/play/world_layout.h"
#include "scenes/ui_builder.h"

namespace fuelrun {
namespace {
using namespace play_world;

// The city's site of that name, or a spot on the start road where the town has none.
Pose SiteOr(engine::Engine& e, const char* site, const Pose& start, float ahead) {
    if (engine::GameObject* o = e.FindAny(site)) return {o->transform().position(), o->transform().rotation()};
    return {start.At(0, 0, ahead), start.rotation};
}

void BuildGasStation(engine::Engine& e, engine::GameObject* group, const Pose& start) {
    Pose at = SiteOr(e, kGasStationSite, start, 35);
    engine::GameObject* station = MakeTriggerZone(e, "GasStation", group, at.position, {12, 4, 14});
    station->transform().SetRotation(at.rotation);
    landmarks::Place(e, station, "GasStationCanopy", landmarks::GasStation());
    landmarks::Solid(e, station, {3.0f, 0, -4.0f}, {4.0f, 2.0f, 4.0f});     // the pump island
    landmarks::Solid(e, station, {3.3f, 0, -4.0f}, {5.7f, 3.2f, 4.0f});     // the kiosk
    landmarks::Solid(e, station, {4.2f, 0, -9.6f}, {5.4f, 6.5f, -8.8f});    // the price pylon

    engine::GameObject* zone = MakeTriggerZone(e, "RefuelZone", station, station->transform().position(), {12, 4, 14});
    zone->AddComponent<RefuelZone>()->objectTag = kPlayerTag;
    zone->SetActive(false);

    auto* activator = station->AddComponent<GasStationActivator>();
    activator->tagObject = kPlayerTag;
    activator->gasStationCol = zone;
    engine::GameObject* button = ui::MakePanel(e, "Button_GasStation", group, false);
    activator->gasStationButton = button;
    activator->gasStationImage = button->AddComponent<engine::Image>();
    // The image frames the button: white while waiting, green once the pump runs.
    activator->gasStationImage->rect = {444, 584, 192, 112};
    auto* press = button->AddComponent<engine::Button>();
    press->rect = {450, 590, 180, 100};
    press->label = "REFUEL";
    // One press per visit: the zone stays on until the car drives out.
    auto* once = button->AddComponent<DisableWhenClick>();
    press->onClick = [activator, once] {
        activator->GasStationActiveButton();
        once->DisableClick();
    };
}

void BuildRepairArea(engine::Engine& e, engine::GameObject* group, const Pose& start) {
    Pose at = SiteOr(e, kRepairSite, start, 90);
    engine::GameObject* area = MakeTriggerZone(e, "RepairArea", group, at.position, {12, 4, 12});
    area->transform().SetRotation(at.rotation);
    landmarks::Place(e, area, "RepairWorkshop", landmarks::RepairWorkshop());
    landmarks::Solid(e, area, {3.3f, 0, -6.5f}, {6.3f, 5.6f, 6.5f});
    auto* repair = area->AddComponent<CarRepairArea>();
    repair->objectTag = kPlayerTag;
    engine::Button* button = ui::MakeButton(e, "Button_RepairCar", group, {650, 590, 180, 100}, "REPAIR",
                                            [repair] { repair->RepairCar(); });
    repair->repairButton = &button->gameObject();
}

void BuildTuningZone(engine::Engine& e, engine::GameObject* group, const Pose& start) {
    Pose at = SiteOr(e, kTuningSite, start, -30);
    engine::GameObject* zone = MakeTriggerZone(e, "TuningShopZone", group, at.position, {12, 4, 12});
    zone->transform().SetRotation(at.rotation);
    landmarks::Place(e, zone, "TuningShop", landmarks::TuningShop());
    landmarks::Solid(e, zone, {3.3f, 0, -6.0f}, {6.3f, 5.0f, 6.0f});
    engine::GameObject* offer = ui::MakePanel(e, "TuningShopOffer", group, false);
    ui::MakeImage(e, "TuningShopBack", offer, {440, 470, 400, 110}, ui::palette::Backdrop);
    ui::MakeText(e, "TuningShopTitle", offer, {450, 476, 380, 40}, "TUNING SHOP", 30);
    ui::MakeButton(e, "Button_TuningShop", offer, {540, 520, 200, 52}, "UPGRADE", [] {
        auto* menu = PlaySceneMenuManager::Instance();
        if (!menu || !menu->canvasPlayUpgradeMenu) return;
        menu->Close_Everything();
        menu->canvasPlayUpgradeMenu->SetActive(true);
    });
    auto* opener = zone->AddComponent<OpenMenuCollider>();
    opener->hitObjectTag = kPlayerTag;
    opener->openObject = offer;
}
}  // namespace

void BuildFreeModeGroup(engine::Engine& engine, engine::GameObject* group) {
    Pose start = StartPose();
    BuildGasStation(engine, group, start);
    BuildRepairArea(engine, group, start);
    BuildTuningZone(engine, group, start);
    BuildOutOfFuelNotice(engine, group, engine.FindAny("GasStation"));
}

}  // namespace fuelrun

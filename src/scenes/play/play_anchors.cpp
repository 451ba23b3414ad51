// Where the drive's widgets stay on a window of any shape: steering under the left
// thumb, pedals and the drive's hold buttons under the right, read-outs and the
// drive buttons along the top edge and in its corners; what is not listed stays
// centred (count-in, warnings, menus, the game-over card).
#include "scenes/play/play_builders.h"
#include "scenes/ui_builder.h"

#include "engine/log.h"

namespace fuelrun::play_scene {
namespace {
struct Anchored {
    const char* name;
    engine::Anchoring anchoring;
};

const Anchored kPlayAnchors[] = {
    {"Arrows", engine::kBottomLeft},
    {"SteeringWheel", engine::kBottomLeft},
    {"Pedal_Brake", engine::kBottomRight},
    {"Pedal_Gas", engine::kBottomRight},
    {"Button_Handbrake", engine::kBottomRight},
    {"Button_Nitro", engine::kBottomRight},
    {"GearButtons", engine::kBottomRight},
    {"FuelBack", engine::kTopLeft},
    {"FuelLabel", engine::kTopLeft},
    {"FuelValue", engine::kTopLeft},
    {"FuelGaugeBack", engine::kTopLeft},
    {"FuelGauge", engine::kTopLeft},
    {"MinimapPanel", engine::kTopLeft},
    {"Button_ChangeView", engine::kTopLeft},
    {"SpeedBack", engine::kTop},
    {"Speed", engine::kTop},
    {"SpeedUnit", engine::kTop},
    {"Gear", engine::kTop},
    {"RearMirror", engine::kTop},
    {"ChasingDamageUi", engine::kTop},
    {"Button_Pause", engine::kTopRight},
    {kResetCarButton, engine::kTopRight},
    {kEngineKeyButton, engine::kTopRight},
    {"Button_OpenUpgradeMenu", engine::kTopRight},
    {"ChaseScoreBack", engine::kTopRight},
    {"ChaseScoreLabel", engine::kTopRight},
    {"ChaseScore", engine::kTopRight},
    {"ChaseScoreAdd", engine::kTopRight},
    {"canvasPlayUpgradeMenu", engine::kRight},
    {"suspensionMenu", engine::kRight},
    {"Button_GasStation", engine::kBottom},
    {"Button_RepairCar", engine::kBottom},
    {"TuningShopOffer", engine::kBottom},
};
}  // namespace

void AnchorPlayScreens(engine::Engine& engine) {
    for (const Anchored& a : kPlayAnchors) {
        if (engine::GameObject* o = engine.FindAny(a.name)) ui::Anchor(o, a.anchoring);
        else engine::Log::Warning(std::string("no widget named \"") + a.name + "\" to anchor; it stays centred");
    }
}

}  // namespace fuelrun::play_scene

#include "scenes/play/out_of_fuel_builder.h"

#include "drive/out_of_fuel_notice.h"
#include "scenes/ui_builder.h"

namespace fuelrun::play_world {

void BuildOutOfFuelNotice(engine::Engine& e, engine::GameObject* group, engine::GameObject* station) {
    engine::GameObject* notice = ui::MakePanel(e, "OutOfFuelNotice", group, false);
    ui::MakeImage(e, "OutOfFuelBack", notice, {240, 150, 800, 150}, ui::palette::Backdrop);
    engine::Text* title = ui::MakeText(e, "OutOfFuelTitle", notice, {260, 156, 760, 80}, "OUT OF FUEL", 64,
                                       engine::TextAlign::Center, ui::palette::Short);
    title->outline = 3;
    auto* watch = e.CreateObject("OutOfFuelWatch", group)->AddComponent<OutOfFuelNotice>();
    watch->notice = notice;
    watch->station = station;
    watch->hint = ui::MakeText(e, "OutOfFuelHint", notice, {260, 240, 760, 50}, OutOfFuelNotice::HintFor(station), 24,
                               engine::TextAlign::Center);
}

}  // namespace fuelrun::play_world

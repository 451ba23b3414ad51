#include "scenes/play/out_of_fuel_builder.h"

#include "drive/out_of_fuel_notice.h"
#include "scenes/ui_builder.h"

namespace fuelrun::play_world {

void BuildOutOfFuelNotice(engine::Engine& e, engine::GameObject* group, engine::GameObject* station) {
    engine::GameObject* notice = ui::MakePanel(e, "OutOfFuelNotice", group, false);
    // Over the car, clear of the minimap on the left and the read-outs above.
    ui::MakeImage(e, "OutOfFuelBack", notice, {264, 150, 752, 150}, ui::palette::Backdrop);
    engine::Text* title = ui::MakeText(e, "OutOfFuelTitle", notice, {280, 156, 720, 80}, "OUT OF FUEL", 64,
                                       engine::TextAlign::Center, ui::palette::Short);
    title->outline = 3;
    auto* watch = e.CreateObject("OutOfFuelWatch", group)->AddComponent<OutOfFuelNotice>();
    watch->notice = notice;
    watch->station = station;
    watch->hint = ui::MakeText(e, "OutOfFuelHint", notice, {280, 240, 720, 50}, OutOfFuelNotice::HintFor(station), 24,
                               engine::TextAlign::Center);
}

}  // namespace fuelrun::play_world

#include "garage/change_car_menu.h"

#include <cctype>

#include "engine/log.h"
#include "garage/car_color_manager.h"
#include "garage/car_table.h"
#include "profile/player.h"

namespace fuelrun {

void ChangeCarMenu::Awake() {
    // Without a profile the position set on the component stays.
    if (Player* player = Player::Instance()) currentCar = player->currentCar;
    const auto count = static_cast<std::int32_t>(cars.size());
    if (count > 0 && (currentCar < 0 || currentCar >= count)) {
        // A damaged save can hold a position the showcase does not have: show the
        // first car rather than an empty garage.
        engine::Log::Warning("the stored showcase position " + std::to_string(currentCar) +
                             " is not in the garage; showing the first car");
        currentCar = 0;
    }
    ShowCar(currentCar, true);
}

void ChangeCarMenu::ShowCar(std::int32_t position, bool on) {
    if (position < 0 || position >= static_cast<std::int32_t>(cars.size())) return;
    if (engine::GameObject* car = cars[position]) car->SetActive(on);
}

void ChangeCarMenu::NextCar() {
    if (cars.empty()) return;
    // The old car is switched off while currentCar still points to it.
    ShowCar(currentCar, false);
    // With 11 cars, position 10 is followed by 0.
    currentCar = currentCar + 1 == static_cast<std::int32_t>(cars.size()) ? 0 : currentCar + 1;
    ShowCar(currentCar, true);
}

void ChangeCarMenu::PrevCar() {
    if (cars.empty()) return;
    ShowCar(currentCar, false);
    // With 11 cars, position 0 is preceded by 10.
    currentCar = currentCar == 0 ? static_cast<std::int32_t>(cars.size()) - 1 : currentCar - 1;
    ShowCar(currentCar, true);
}

void ChangeCarMenu::UpdateCarValues() {
    auto selected = CarColorManager::SelectedCar();
    if (!selected) return;
    const CarRecord* car = selected->car;
    Player* player = selected->player;
    engine::Slider* bars[kStatCount] = {sliderSpeed, sliderAcc, sliderHandling, sliderFuel};
    for (int s = 0; s < kStatCount; ++s) {
        if (bars[s]) bars[s]->SetValueWithoutNotify(static_cast<float>(player->*car->stats[s]));
        // The words beside the bars are the stats readout's (in the player's unit).
    }
    if (carName) {
        std::string name = car->look.displayName;
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        carName->text = name;
    }
    if (carPlace) carPlace->text = std::to_string(currentCar + 1) + " / " + std::to_string(cars.size());
    if (imageTurbo) imageTurbo->SetActive(player->*car->turbo);
    if (imageNos) imageNos->SetActive(player->*car->nos);
}

}  // namespace fuelrun

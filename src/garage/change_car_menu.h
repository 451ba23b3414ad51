#pragma once
// The showcase: one car shown at a time, browsed with next and previous (wrapping
// round both ways), and the stats display of the shown car.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/single_instance.h"
#include "engine/ui/widget.h"

namespace fuelrun {

class ChangeCarMenu : public engine::Component, public engine::SingleInstance<ChangeCarMenu> {
public:
    // The showcase objects in browsing order; the scene fills it before the menu wakes.
    std::vector<engine::GameObject*> cars;
    // Showcase position of the shown car (not a car number).
    std::int32_t currentCar = 0;
    engine::Slider *sliderSpeed = nullptr, *sliderAcc = nullptr, *sliderHandling = nullptr, *sliderFuel = nullptr;
    engine::GameObject *imageTurbo = nullptr, *imageNos = nullptr;
    // The shown car's name and its place in the showcase ("3 / 11").
    engine::Text *carName = nullptr, *carPlace = nullptr;

    // Opening the garage: shows the car at the profile's position.
    void Awake() override;

    void NextCar();
    void PrevCar();
    // The stats display for the selected car, with its name and place.
    void UpdateCarValues();

private:
    void ShowCar(std::int32_t position, bool on);
};

}  // namespace fuelrun

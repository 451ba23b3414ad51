#pragma once
// The garage's selection (the car on the showcase and its body) and the paint shop:
// previews on the shown car, buying a colour for 1000, putting the stored colour back,
// and painting every showcase car in its stored colour when the garage starts.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/single_instance.h"

namespace fuelrun {

class Player;
struct CarRecord;

class CarColorManager : public engine::Component, public engine::SingleInstance<CarColorManager> {
public:
    static constexpr std::int32_t kPaintPrice = 1000;

    // The garage selection: written only by the showcase car that is shown.
    engine::MeshRenderer* selectedRenderer = nullptr;
    std::int32_t selectedCarNumber = 0;
    // The colour previewed on the shown car; empty when nothing is previewed (the
    // garage opens so, and Back, Apply and showing another car forget it).
    std::string currentColor;

    // Each showcase car's body, painted when the garage starts.
    engine::MeshRenderer *car_1_body = nullptr, *car_4_body = nullptr, *car_8_body = nullptr,
                         *car_9_body = nullptr, *car_10_body = nullptr, *car_11_body = nullptr,
                         *car_21_body = nullptr, *car_23_body = nullptr, *car_29_body = nullptr,
                         *car_46_body = nullptr, *car_57_body = nullptr;

    // Each car's eight paint materials (car23_RedMat is car 23 in red).
#define FUELRUN_CAR_PAINTS(N)                                                                         \
    engine::MaterialRef car##N##_BlackMat, car##N##_WhiteMat, car##N##_BlueMat, car##N##_GreenMat, \
        car##N##_RedMat, car##N##_YellowMat, car##N##_PurpleMat, car##N##_ChromeMat;
    FUELRUN_CAR_PAINTS(1)
    FUELRUN_CAR_PAINTS(4)
    FUELRUN_CAR_PAINTS(8)
    FUELRUN_CAR_PAINTS(9)
    FUELRUN_CAR_PAINTS(10)
    FUELRUN_CAR_PAINTS(11)
    FUELRUN_CAR_PAINTS(21)
    FUELRUN_CAR_PAINTS(23)
    FUELRUN_CAR_PAINTS(29)
    FUELRUN_CAR_PAINTS(46)
    FUELRUN_CAR_PAINTS(57)
#undef FUELRUN_CAR_PAINTS

    void Start() override;  // GetColors

    // Preview buttons: the colour on the shown car, nothing charged or stored.
    void ChangeColor_Black();
    void ChangeColor_White();
    void ChangeColor_Blue();
    void ChangeColor_Green();
    void ChangeColor_Red();
    void ChangeColor_Yellow();
    void ChangeColor_Purple();
    void ChangeColor_Chrome();

    // Buys the previewed colour for the shown car.
    void Apply_Color();
    void ApplyColorSucceed();
    void NotEnoughMoneyForColorChange();
    // Leaves the shop and puts the stored colour back on the shown car.
    void Back_Color();
    // Paints every showcase car in its stored colour.
    void GetColors();
    // The showcase shows another car: the selection moves to it, and a preview on the
    // car that went is forgotten (its stored colour goes back on it).
    void SelectCar(engine::MeshRenderer* body, std::int32_t carNumber);

    // The preview of the colour at that position of PaintColors().
    void PreviewColor(int colorIndex);
    // Forgets the preview and puts the stored colour back on the shown car.
    void ForgetPreview();
    // The garage's selected car with the profile, for the garage's displays and
    // shops; null while there is no garage, no profile, or the number is none of the eleven.
    struct Selection {
        const CarRecord* car;
        Player* player;
    };
    static std::optional<Selection> SelectedCar();

    // The material of that car and colour, or null for a number or text that is none.
    engine::MaterialRef MaterialFor(std::int32_t carNumber, const std::string& colorName) const;
};

}  // namespace fuelrun

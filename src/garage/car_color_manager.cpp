/*
 * Previews paints on the showcase car, sells them, and paints the showcase bodies from the
 * profile. SelectCar sets the body and number the other steps read; PreviewColor then swaps the
 * body's material and records the colour name, and Apply_Color charges for that name and stores
 * it. ForgetPreview is the shared way back: it clears the name and repaints from the profile.
 */
#include "garage/car_color_manager.h"

#include "garage/car_table.h"
#include "garage/screen_objects.h"
#include "garage/paint_colors.h"
#include "profile/player.h"
#include "shell/main_menu_manager.h"

namespace fuelrun {
namespace {
// Back to the main garage screen: the paint panel goes, main buttons and stats return.
void ClosePaintShop() {
    auto* menu = MainMenuManager::Instance();
    if (!menu) return;
    ShowObject(menu->panelColorChange, false);
    ShowObject(menu->panelMain, true);
    ShowObject(menu->panelCarStats, true);
}
}  // namespace

void CarColorManager::Start() { GetColors(); }

std::optional<CarColorManager::Selection> CarColorManager::SelectedCar() {
    CarColorManager* selection = Instance();
    Player* player = Player::Instance();
    // Without a manager the lookup is skipped and car stays null, so one test covers both that and
    // an unknown number.
    const CarRecord* car = selection ? FindCar(selection->selectedCarNumber) : nullptr;
    if (!car || !player) return std::nullopt;
    return Selection{car, player};
}

engine::MaterialRef CarColorManager::MaterialFor(std::int32_t carNumber, const std::string& colorName) const {
    const CarRecord* car = FindCar(carNumber);
    int colour = PaintColorIndex(colorName);
    if (!car || colour < 0) return nullptr;
    // ->* binds looser than -> and [], so the paints entry is picked first and then applied to
    // this manager.
    return this->*car->paints[colour];
}

void CarColorManager::PreviewColor(int colorIndex) {
    if (colorIndex < 0 || colorIndex >= kPaintColorCount) return;
    // Recorded even when there is no body to paint: Apply_Color buys this name and does not look
    // at the material.
    currentColor = PaintColors()[colorIndex].name;
    if (!FindCar(selectedCarNumber) || !selectedRenderer) return;
    if (auto material = MaterialFor(selectedCarNumber, currentColor)) selectedRenderer->material = material;
}

// The numbers are positions in PaintColors(), and each CarRecord lists its paints in the same
// order (Black 0 to Chrome 7), so a change of order must be made in all three places.
void CarColorManager::ChangeColor_Black() { PreviewColor(0); }
void CarColorManager::ChangeColor_White() { PreviewColor(1); }
void CarColorManager::ChangeColor_Blue() { PreviewColor(2); }
void CarColorManager::ChangeColor_Green() { PreviewColor(3); }
void CarColorManager::ChangeColor_Red() { PreviewColor(4); }
void CarColorManager::ChangeColor_Yellow() { PreviewColor(5); }
void CarColorManager::ChangeColor_Purple() { PreviewColor(6); }
void CarColorManager::ChangeColor_Chrome() { PreviewColor(7); }

void CarColorManager::Apply_Color() {
    const CarRecord* car = FindCar(selectedCarNumber);
    Player* player = Player::Instance();
    if (!car || !player) return;
    // Before the first preview there is nothing to buy.
    if (PaintColorIndex(currentColor) < 0) return;
    // The stored colour cannot be bought again.
    if (player->*car->color == currentColor) return;
    if (!player->Spend(kPaintPrice)) {  // money and colour go in one save
        NotEnoughMoneyForColorChange();
        return;
    }
    // Must come before ForgetPreview, which clears currentColor and repaints from this field; the
    // other way round the old paint would return and an empty name would be stored.
    player->*car->color = currentColor;
    // Bought: the shown car wears the stored colour, and nothing is previewed.
    ForgetPreview();
    ApplyColorSucceed();
    if (auto* menu = MainMenuManager::Instance()) menu->UpdateTextMoney();
    player->SavePlayer();
}

void CarColorManager::ApplyColorSucceed() { ClosePaintShop(); }

void CarColorManager::NotEnoughMoneyForColorChange() {
    if (auto* menu = MainMenuManager::Instance()) ShowObject(menu->panelDontHaveEnoughMoney, true);
}

void CarColorManager::Back_Color() {
    ClosePaintShop();
    ForgetPreview();
}

void CarColorManager::SelectCar(engine::MeshRenderer* body, std::int32_t carNumber) {
    // Runs before the fields change, because ForgetPreview repaints the body they still point to.
    // Selecting the same car again keeps its preview.
    if (body != selectedRenderer || carNumber != selectedCarNumber) ForgetPreview();
    selectedRenderer = body;
    selectedCarNumber = carNumber;
}

void CarColorManager::ForgetPreview() {
    currentColor.clear();
    const CarRecord* car = FindCar(selectedCarNumber);
    Player* player = Player::Instance();
    if (!car || !player || !selectedRenderer) return;
    // A stored text that is no colour leaves the last preview on the body.
    int stored = PaintColorIndex(player->*car->color);
    if (stored >= 0)
        if (auto material = this->*car->paints[stored]) selectedRenderer->material = material;
}

void CarColorManager::GetColors() {
    Player* player = Player::Instance();
    if (!player) return;
    for (const CarRecord& car : Cars()) {
        engine::MeshRenderer* body = this->*car.body;
        int stored = PaintColorIndex(player->*car.color);
        // A car without a body or a known stored colour is skipped and keeps the material it has.
        if (!body || stored < 0) continue;
        if (auto material = this->*car.paints[stored]) body->material = material;
    }
}

}  // namespace fuelrun

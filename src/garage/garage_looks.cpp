#include "garage/garage_looks.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "garage/car_color_manager.h"
#include "garage/car_table.h"
#include "garage/price_tag.h"
#include "platform/orbit_camera.h"
#include "platform/vehicle_settings.h"
#include "profile/player.h"
#include "shell/main_menu_manager.h"

namespace fuelrun {
namespace {
// Looks at the whole hierarchy, so a panel under an inactive parent does not count as shown.
bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

// Eases toward the goal in about a fifth of a second, on unscaled time.
float Ease(float value, float goal, float dt) { return goal + (value - goal) * std::exp(-dt * 12); }
}  // namespace

float ShowcaseFraming::FramedDistance(float length, float width, float yawDegrees, float share, float aspect,
                                      float fovDegrees) {
    const float y = yawDegrees * engine::kDegToRad;
    // The car's footprint across the line of sight.
    const float across = length * std::abs(std::sin(y)) + width * std::abs(std::cos(y));
    const float halfWidth = std::tan(fovDegrees * 0.5f * engine::kDegToRad) * std::max(aspect, 0.1f);
    return across / (2 * halfWidth * std::max(share, 0.05f));
}

void ShowcaseFraming::Update() {
    MainMenuManager* menu = MainMenuManager::Instance();
    if (!orbit || !menu) return;
    const auto* cam = gameObject().GetComponent<engine::Camera>();
    const float fov = cam ? cam->fieldOfView : 60;
    const engine::CanvasFrame& shape = gameObject().engine().canvasFrame();
    if (auto selected = CarColorManager::SelectedCar()) {
        const CarLook& look = selected->car->look;
        // A newly shown car starts from three quarters, its middle in the middle.
        if (selected->car->number != shownCar_) {
            shownCar_ = selected->car->number;
            orbit->ResetView(threeQuarterYaw, threeQuarterPitch);
            orbit->target.y = standHeight + look.height * 0.45f;
        }
        // A window wider than 16:9 spreads the panels apart rather than making room for a
        // bigger car: the car keeps its 16:9 size there.
        const float aspect = std::min(shape.width / std::max(shape.height, 1.0f), 16.0f / 9);
        mainDistance = std::clamp(FramedDistance(look.length, look.width, threeQuarterYaw, carShare, aspect, fov),
                                  orbit->minDistance, orbit->maxDistance);
    }
    bool shop = Shown(menu->panelUpgradeCar) && leftOfCar && rightOfCar;
    bool paint = Shown(menu->panelColorChange);
    float shiftX = 0, distance = mainDistance;
    if (shop) {
        const engine::CanvasFrame& frame = shape;
        engine::UiRect left = engine::Place(*leftOfCar, frame), right = engine::Place(*rightOfCar, frame);
        float from = left.x + left.width, to = right.x, room = std::max(to - from, 40.0f) * 0.9f;
        shiftX = (from + to) * 0.5f - frame.width * 0.5f;
        // Canvas units per metre at distance d: (height / 2) / (d tan(fov / 2)).
        float halfFov = fov * 0.5f * engine::kDegToRad;
        distance = std::max(mainDistance, carSpan * frame.height * 0.5f / (std::tan(halfFov) * room));
    }
    float dt = engine::Time::unscaledDeltaTime();
    orbit->screenShiftX = Ease(orbit->screenShiftX, shiftX, dt);
    orbit->screenShiftY = Ease(orbit->screenShiftY, paint ? paintShiftY : shop ? 0 : mainShiftY, dt);
    orbit->distance = Ease(orbit->distance, distance, dt);
}

void PaintShopMarks::Update() {
    CarColorManager* paint = CarColorManager::Instance();
    auto selected = CarColorManager::SelectedCar();
    if (!paint || !selected) return;
    int previewed = PaintColorIndex(paint->currentColor);
    int current = PaintColorIndex(selected->player->*selected->car->color);
    if (previewRing) {
        // The index is negative when nothing is previewed, so it is tested before it is used on
        // swatches.
        previewRing->gameObject().SetActive(previewed >= 0 && swatches[previewed]);
        if (previewed >= 0 && swatches[previewed]) {
            engine::UiRect r = swatches[previewed]->rect;
            // Grows the swatch by ringWidth on each side, hence twice in the size: x 100 and width
            // 60 with a ring of 4 become 96 and 68.
            previewRing->rect = {r.x - ringWidth, r.y - ringWidth, r.width + 2 * ringWidth, r.height + 2 * ringWidth};
        }
    }
    if (currentTag) {
        bool on = current >= 0 && swatches[current];
        currentTag->SetActive(on);
        if (on) {
            const engine::UiRect& r = swatches[current]->rect;
            // Centres each child widget across the swatch and leaves its height on the screen
            // alone: a child 40 wide over a swatch at 200, 60 wide, goes to 210.
            for (auto* child : currentTag->children())
                if (auto* w = child->GetComponent<engine::Widget>()) w->rect.x = r.x + (r.width - w->rect.width) * 0.5f;
        }
    }
}

std::string NotEnoughMoneyMessage::TextFor(long long missing) {
    std::string need = missing > 0 ? "You need " + std::to_string(missing) + " more. " : "";
    return need + "Drive a police chase or watch an ad to earn it.";
}

void NotEnoughMoneyMessage::OnEnable() {
    MainMenuManager* menu = MainMenuManager::Instance();
    Player* player = Player::Instance();
    if (!message || !menu || !player) return;
    // A refused paint purchase leaves the paint panel open, which is how the paint price is told
    // from the car's.
    std::int32_t price = Shown(menu->panelColorChange) ? CarColorManager::kPaintPrice : menu->carCost;
    message->text = TextFor(PriceTag::Missing(player->Money, price));
}

std::int32_t RewardBalancePreview::After(std::int32_t money, std::int32_t reward) {
    const std::int64_t sum = static_cast<std::int64_t>(money) + reward;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void RewardBalancePreview::OnEnable() {
    MainMenuManager* menu = MainMenuManager::Instance();
    Player* player = Player::Instance();
    if (!menu || !player || !menu->text_Money) return;
    menu->text_Money->text = std::to_string(After(player->Money, MainMenuManager::kAdReward));
    ++menu->text_Money->showAtOnce;  // already the new balance, not counting to it
}

std::string LastHandlingLine::TextFor(int preset) {
    static const char* const kNames[] = {"SIMULATOR", "RACING", "SEMI-ARCADE", "DRIFT", "FUN"};
    if (preset < 0 || preset >= static_cast<int>(std::size(kNames))) return "The handling you drove last";
    return std::string("Last time: ") + kNames[preset];
}

void LastHandlingLine::OnEnable() {
    if (line) line->text = TextFor(static_cast<int>(platform::VehicleSettings::Get().handling));
}

}  // namespace fuelrun

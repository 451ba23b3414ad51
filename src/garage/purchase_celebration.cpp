#include "garage/purchase_celebration.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/time.h"

namespace fuelrun {

float PurchaseCelebration::HopLift(float t) {
    if (t <= 0 || t >= kHopSeconds) return 0;
    return kHopHeight * std::sin(3.14159265f * t / kHopSeconds);
}

void PurchaseCelebration::Celebrate(const std::string& line, int statBar) {
    if (source) source->PlayOneShot(chime);
    if (stand && !standBaseKnown_) {
        standBase_ = stand->localPosition.y;
        standBaseKnown_ = true;
    }
    if (bar_ >= 0 && bars[bar_]) bars[bar_]->fillColor = barColour_;  // a pulse cut short
    bar_ = statBar >= 0 && statBar < static_cast<int>(bars.size()) && bars[statBar] ? statBar : -1;
    if (bar_ >= 0) barColour_ = bars[bar_]->fillColor;
    if (toast) toast->text = line;
    if (toastObject) toastObject->SetActive(true);
    elapsed_ = 0;
}

void PurchaseCelebration::Update() {
    if (elapsed_ > kToastSeconds) return;
    // Game time, so a paused or scripted garage shows the same frames.
    elapsed_ += engine::Time::deltaTime();
    if (stand && standBaseKnown_) stand->localPosition.y = standBase_ + (bar_ < 0 ? HopLift(elapsed_) : 0);
    if (bar_ >= 0) {
        // Bright at once, back to its colour over the hop's time.
        float k = std::clamp(1 - elapsed_ / kHopSeconds, 0.0f, 1.0f);
        bars[bar_]->fillColor = engine::Lerp(barColour_, engine::Color::White(), k);
    }
    if (elapsed_ > kToastSeconds) {
        if (toastObject) toastObject->SetActive(false);
        if (bar_ >= 0) bars[bar_]->fillColor = barColour_;
        bar_ = -1;
    }
}

}  // namespace fuelrun

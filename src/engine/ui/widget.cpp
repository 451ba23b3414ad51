/*
 * Applies clicks and value changes to buttons, toggles and sliders, calling their callbacks only
 * on a real change of value or an accepted click. Toggles and their group point at each other, so
 * each side's OnDestroy clears the other's pointer.
 */
#include "engine/ui/widget.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"

namespace engine {

bool Button::Click() {
    if (!visible() || !interactable) return false;
    if (onClick) onClick();
    return true;
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (on && group) {
        for (Toggle* t : group->toggles())
            if (t != this) t->isOn_ = false;
    }
}

void Toggle::SetIsOn(bool on) {
    // The group's last active toggle cannot be switched off unless the group allows it.
    if (!on && isOn_ && group && !group->allowSwitchOff) return;
    if (on == isOn_) return;
    isOn_ = on;
    if (onValueChanged) onValueChanged(on);
    if (on && group) group->NotifyOn(this);
}

bool Toggle::Click() {
    if (!visible() || !interactable) return false;
    // In a group a click only ever switches on; clicking the active toggle changes nothing but
    // still returns true.
    SetIsOn(group ? true : !isOn_);
    return true;
}

void Toggle::OnDestroy() {
    if (group) group->Unregister(this);
    group = nullptr;
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
    t->group = this;
}

void ToggleGroup::Unregister(Toggle* t) { toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end()); }

void ToggleGroup::NotifyOn(Toggle* on) {
    for (Toggle* t : toggles_)
        if (t != on && t->isOn_) {
            // Set directly, since SetIsOn(false) would be refused when the group forbids switching
            // off.
            t->isOn_ = false;
            if (t->onValueChanged) t->onValueChanged(false);
        }
}

void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles_) t->group = nullptr;
    toggles_.clear();
}

float Slider::Constrain(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through clamp and differ from every value, so it becomes the lower limit
    // first.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

// Also works with reversed limits: from 10 to 0, a value of 2.5 gives 0.75.
float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetValue(float v) {
    v = Constrain(v);
    if (v == value_) return;
    value_ = v;
    if (onValueChanged) onValueChanged(*this);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

}  // namespace engine

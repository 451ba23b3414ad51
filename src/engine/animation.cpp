/*
 * Keeps only the timing of clips and the count of triggers; nothing here changes a widget. Play
 * resets the clock, Update runs it up to the length, and SetTrigger plays the clip mapped to the
 * name.
 */
#include "engine/animation.h"

#include "engine/time.h"

namespace engine {

void Animation::Play() {
    playing_ = true;
    elapsed_ = 0;
    ++playCount_;
}

// Leaves elapsed_ alone, so normalizedTime stays where the clip was stopped.
void Animation::Stop() { playing_ = false; }

void Animation::Update() {
    if (!playing_) return;
    elapsed_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (elapsed_ >= length) {
        // Cuts off the overshoot, so normalizedTime ends at 1 and not beyond.
        elapsed_ = length;
        playing_ = false;
    }
}

void Animator::SetTrigger(const std::string& name) {
    ++counts_[name];
    lastTrigger_ = name;
    auto it = states.find(name);
    if (it != states.end() && it->second) it->second->Play();
}

int Animator::triggerCount(const std::string& name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

}  // namespace engine

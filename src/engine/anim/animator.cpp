/*
 * Counts every fired trigger by name, then plays the animations bound to it in binding order,
 * skipping null entries.
 */
#include "engine/anim/animator.h"

namespace engine {

void Animator::SetTrigger(const std::string& trigger) {
    ++fired_[trigger];
    auto it = bound_.find(trigger);
    if (it == bound_.end()) return;
    for (Animation* a : it->second)
        if (a) a->Play();
}

// Looks up with find, so asking about a trigger that was never fired adds no entry.
int Animator::TriggerCount(const std::string& trigger) const {
    auto it = fired_.find(trigger);
    return it == fired_.end() ? 0 : it->second;
}

}  // namespace engine

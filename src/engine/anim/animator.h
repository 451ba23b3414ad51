#pragma once
// Plays animations on named triggers: the game fires a trigger ("AddPoint",
// "PlayAnim") and the animations bound to it start. Triggers with nothing bound are
// still counted, so a scene without the animation keeps working.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/component.h"

namespace engine {

class Animator : public Component {
public:
    void Bind(const std::string& trigger, Animation* animation) { bound_[trigger].push_back(animation); }
    void SetTrigger(const std::string& trigger);
    int TriggerCount(const std::string& trigger) const;

private:
    std::map<std::string, std::vector<Animation*>> bound_;
    std::map<std::string, int> fired_;
};

}  // namespace engine

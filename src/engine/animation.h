#pragma once
// Canned motions for widgets and objects. An Animation is one clip that plays for its
// length (a label popping in, a score bumping); an Animator starts the clip bound to a
// trigger name. The window draws the motion from the clip's progress; headless runs
// keep the same timing, so tests can see what was played and when.
#include <map>
#include <string>

#include "engine/component.h"

namespace engine {

class Animation : public Component {
public:
    std::string clip;          // what the window draws: "pop", "fade", "slide_in", ...
    float length = 0.6f;       // seconds
    bool unscaledTime = false; // plays on while the time scale is 0 (menus over a frozen game)

    void Play();  // from the start, also when it plays already
    void Stop();
    bool isPlaying() const { return playing_; }
    float normalizedTime() const { return length > 0 ? elapsed_ / length : 1.0f; }
    int playCount() const { return playCount_; }

    void Update() override;

private:
    bool playing_ = false;
    float elapsed_ = 0;
    int playCount_ = 0;
};

class Animator : public Component {
public:
    // Trigger name to the clip it plays; a trigger without a clip is only counted.
    std::map<std::string, Animation*> states;

    void SetTrigger(const std::string& name);
    int triggerCount(const std::string& name) const;
    const std::string& lastTrigger() const { return lastTrigger_; }

private:
    std::map<std::string, int> counts_;
    std::string lastTrigger_;
};

}  // namespace engine

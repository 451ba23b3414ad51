/*
 * Plays a pop-in, hold and fade-out by rewriting the alpha and rect of the widget on its object.
 * Play restarts the clock, Update turns elapsed time into an alpha and a scale, and Pose applies
 * both to the base look that Capture stored, so repeated plays do not add up.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {
namespace {
// Shares of the clip spent popping in and fading out; the rest holds.
constexpr float kPopShare = 0.2f;
constexpr float kFadeShare = 0.25f;
}  // namespace

// Takes effect once, before the first Pose; a later capture would take an already faded or
// enlarged widget as the base.
void Animation::Capture() {
    if (captured_) return;
    captured_ = true;
    if (auto* w = gameObject().GetComponent<Widget>()) baseRect_ = w->rect;
    if (auto* t = gameObject().GetComponent<Text>()) baseAlpha_ = t->color.a;
    else if (auto* i = gameObject().GetComponent<Image>()) baseAlpha_ = i->color.a;
}

void Animation::Pose(float alpha, float scale) {
    alpha = std::clamp(alpha, 0.0f, 1.0f) * baseAlpha_;
    if (auto* t = gameObject().GetComponent<Text>()) t->color.a = alpha;
    else if (auto* i = gameObject().GetComponent<Image>()) i->color.a = alpha;
    if (auto* w = gameObject().GetComponent<Widget>()) {
        UiRect r = baseRect_;
        r.width = baseRect_.width * scale;
        r.height = baseRect_.height * scale;
        // Keeps the centre in place: a width of 100 at scale 1.6 becomes 160, so x moves left by
        // 30.
        r.x = baseRect_.x - (r.width - baseRect_.width) / 2;
        r.y = baseRect_.y - (r.height - baseRect_.height) / 2;
        w->rect = r;
    }
}

void Animation::Start() {
    Capture();
    if (hiddenWhenIdle && !playing_) Pose(0, 1);
}

void Animation::Play() {
    Capture();
    playing_ = true;
    elapsed_ = 0;
    ++playCount_;
    Pose(0, popScale);
}

void Animation::Update() {
    if (!playing_) return;
    elapsed_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A length of zero or less ends the clip on its first update instead of dividing by it.
    float p = length > 0 ? elapsed_ / length : 1;
    if (p >= 1) {
        playing_ = false;
        Pose(hiddenWhenIdle ? 0 : 1, 1);
        return;
    }
    float pop = std::min(p / kPopShare, 1.0f);
    // Fading starts at p = 0.75; at p = 0.9 this gives 0.1 / 0.25 = 0.4.
    float fade = p > 1 - kFadeShare ? (1 - p) / kFadeShare : 1;
    // At p = 0.1 pop is 0.5, so with a popScale of 1.6 the scale is 1.6 - 0.6 * 0.5 = 1.3 at half
    // alpha.
    Pose(std::min(pop, fade), popScale + (1 - popScale) * pop);
}

}  // namespace engine

#pragma once
// The chase's escalation: keeps the heat (time in pursuit and score), calls in more
// police cars as it rises (each from a road the player cannot see), puts roadblocks
// up ahead at the top levels, and tells when the police have lost the player or
// spotted it again. Lost, the police search the last-seen spot and the heat cools.
#include <string>
#include <vector>

#include "chase/break_away_watch.h"
#include "chase/chase_heat.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/single_instance.h"
#include "engine/ui/widget.h"

namespace platform {
class PoliceChaser;
}

namespace fuelrun {

class PoliceDispatch : public engine::Component, public engine::SingleInstance<PoliceDispatch> {
public:
    static constexpr float kSightRange = 250;       // metres a police car sees down a street
    static constexpr float kCallInterval = 6;       // seconds between two police cars called in
    static constexpr float kEnterNearest = 140, kEnterFarthest = 280;  // by road from the player
    static constexpr float kRoadblockEvery = 30;    // seconds between roadblocks at the top heat
    static constexpr float kRoadblockAhead = 110, kRoadblockFarthest = 200;
    static constexpr float kAggressiveLevel = 2;    // from this heat the police ram and cut off
    static constexpr float kNoticeSeconds = 2.5f;   // how long "Lost them" or "Spotted" shows

    engine::GameObject* policeFollow = nullptr;     // the chase's police start with it
    std::vector<engine::GameObject*> policeCars;    // the first is on duty from the start
    std::vector<engine::GameObject*> policeIcons;   // one minimap icon per police car
    engine::GameObject* roadblock = nullptr;        // its children are the barrier pieces
    float roadWidth = 10;
    std::vector<engine::Image*> heatStars;          // one per level, lit up to the heat
    engine::Color starLit = engine::Color::Rgb(255, 90, 60);
    engine::Color starDim = engine::Color::Rgb(90, 90, 100, 0.6f);
    engine::Text* noticeText = nullptr;

    const ChaseHeat& heat() const { return heat_; }
    bool lost() const { return watch_.lost(); }
    int policeOnDuty() const;
    bool roadblockUp() const { return roadblock && roadblock->activeSelf(); }

    void Start() override;
    void FixedUpdate() override;

private:
    void Watch(float dt, engine::Vec3 playerAt);
    void CallIn(engine::GameObject* police, engine::Vec3 playerAt, engine::Vec3 playerForward);
    void Withdraw(engine::Vec3 playerAt);
    void PutUpRoadblock(engine::Vec3 playerAt, engine::Vec3 playerForward);
    void Notice(const char* words);
    void ShowIcons();
    void ShowHeat();
    bool ClearLine(engine::Vec3 a, engine::Vec3 b) const;

    ChaseHeat heat_;
    BreakAwayWatch watch_;
    float sinceCall_ = 0;
    float sinceRoadblock_ = 1e9f;
    float sinceSight_ = 1e9f;
    bool seen_ = true;
    float nearest_ = 0;
    float noticeLeft_ = 0;
    bool started_ = false;
};

}  // namespace fuelrun

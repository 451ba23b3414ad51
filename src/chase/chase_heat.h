#pragma once
// How hot the chase is, heat 1 to 5. Time under pursuit and the score both raise it;
// while the player is lost it cools, slowly. The heat decides how many police cars
// are after the player and whether roadblocks go up ahead.
namespace fuelrun {

class ChaseHeat {
public:
    static constexpr int kTopLevel = 5;
    static constexpr int kMostPolice = 4;
    // A level for every 50 s of pursuit and every eight pickups: the third police car is
    // after the player in about a minute and a half, the fourth and the roadblocks
    // within three. Slower, a player driving off without pickups still had fuel at two
    // minutes on the city of quarters, where the police lose sight of it more often.
    static constexpr float kPursuitSecondsPerLevel = 50;
    static constexpr float kScorePerLevel = 2000;
    // Lost, a level cools in 40 s: a long hide is needed to shake off a hot chase.
    static constexpr float kCoolSecondsPerLevel = 40;
    static constexpr int kRoadblockLevel = 4;

    // One step: `pursued` while the police are on duty and have the player; `lost`
    // while they have lost the player (then the heat cools instead).
    void Step(float dt, bool pursued, bool lost, int score);

    int level() const;
    float value() const { return heat_; }
    int highestLevel() const { return highest_; }
    int policeWanted() const { return PoliceFor(level()); }
    bool roadblocks() const { return level() >= kRoadblockLevel; }

    static int PoliceFor(int level);

private:
    float heat_ = 0;    // levels above the first, with the part of the next one reached
    int lastScore_ = 0;
    int highest_ = 1;
};

}  // namespace fuelrun

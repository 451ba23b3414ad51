// The script files of the world and the chase, played from the garage as a player
// plays them.
#include "world_chase_session.h"

namespace {

class WorldScripts : public play_testing::PlayTest {
protected:
    int Play(const char* file) {
        engine::Random::InitState(1);
        session = testing_support::StartGame(dir.path());
        return app::RunScriptFile(*session, std::string(FUELRUN_SOURCE_DIR) + "/tests/scripts/" + file);
    }
};

TEST_F(WorldScripts, EachScriptPlaysToItsLastLine) {
    for (const char* file : {"free_station.txt", "chase_pickups.txt"}) EXPECT_EQ(Play(file), 0) << file;
}

}  // namespace

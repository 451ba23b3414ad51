// An empty tank in free driving and among traffic says so and what to do; a chase
// has its own game-over screen instead.
#include "drive/out_of_fuel_notice.h"
#include "world_chase_session.h"

namespace {

class OutOfFuel : public play_testing::PlayTest {};

TEST_F(OutOfFuel, AnEmptyTankSaysSoAndWhatToDo) {
    struct Case {
        int mode;
        bool notice, station;
    } cases[] = {
        {play_testing::kFreeDrive, true, true},
        {play_testing::kTrafficDrive, true, false},
        {play_testing::kChaseDrive, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EnterMode(c.mode);
        Seconds(2);
        EXPECT_FALSE(Active("OutOfFuelNotice"));
        car().fuelLevel = 0;
        Seconds(0.5f);
        EXPECT_EQ(Active("OutOfFuelNotice"), c.notice);
        if (!c.notice) continue;
        EXPECT_PLAYS("expect text OutOfFuelTitle OUT OF FUEL\nexpect text OutOfFuelHint " +
                     fuelrun::OutOfFuelNotice::HintFor(c.station) + "\n");
        car().fuelLevel = 10;  // the pump, or the reset
        Seconds(0.2f);
        EXPECT_FALSE(Active("OutOfFuelNotice"));
    }
}

}  // namespace

// The trigger zones on their own: the refuelling station, the repair area and the
// menu zone, told of colliders entering and leaving as the physics would tell them.
#include <gtest/gtest.h>

#include "drive/car_repair_area.h"
#include "drive/gas_station_activator.h"
#include "drive/open_menu_collider.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/widget.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace {

// Tests the three trigger zones without running any physics: the tests call OnTriggerEnter and
// OnTriggerExit themselves with colliders made by Body. A zone compares the collider's tag with
// its own and switches an object on or off, and that object's active state is what the tests read.
// Controlled objects mostly come from Hidden, so that an opening zone makes a visible difference.
// The repair area also needs the global player vehicle, which its test sets and clears itself.
class Zones : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    // A collider on an object with this tag, as a car's body would be.
    engine::Collider& Body(const std::string& tag) {
        // The engine owns the object, and the returned reference is good for as long as it lives;
        // no test here destroys one.
        engine::GameObject* o = engine.CreateObject("Body_" + tag);
        o->SetTag(tag);
        return *o->AddComponent<engine::BoxCollider>();
    }
    engine::GameObject* Hidden(const std::string& name) {
        engine::GameObject* o = engine.CreateObject(name);
        o->SetActive(false);
        return o;
    }
    engine::Engine engine;
};

TEST_F(Zones, OnlyTheExactTagOpensAZone) {
    struct Case {
        const char* tag;
        bool opens;
    };
    // Tags are compared character for character, so a different case, a trailing space or an empty
    // tag all leave the zones shut.
    const Case cases[] = {{"Player", true}, {"player", false}, {"Player ", false}, {"Police", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("tag '") + c.tag + "'");
        // New zones and hidden objects are made for each tag, so a zone opened by one case cannot
        // make the next one pass.
        auto* station = engine.CreateObject("Station")->AddComponent<fuelrun::GasStationActivator>();
        station->tagObject = "Player";
        station->gasStationButton = Hidden("StationButton");
        auto* repair = engine.CreateObject("Repair")->AddComponent<fuelrun::CarRepairArea>();
        repair->objectTag = "Player";
        repair->repairButton = Hidden("RepairButton");
        auto* menu = engine.CreateObject("Menu")->AddComponent<fuelrun::OpenMenuCollider>();
        menu->hitObjectTag = "Player";
        menu->openObject = Hidden("Menu");

        engine::Collider& body = Body(c.tag);
        station->OnTriggerEnter(body);
        repair->OnTriggerEnter(body);
        menu->OnTriggerEnter(body);
        EXPECT_EQ(station->gasStationButton->activeSelf(), c.opens);
        EXPECT_EQ(repair->repairButton->activeSelf(), c.opens);
        EXPECT_EQ(menu->openObject->activeSelf(), c.opens);
    }
}

TEST_F(Zones, TheStationsRefuelZoneRunsFromThePressUntilTheCarLeaves) {
    auto* station = engine.CreateObject("Station")->AddComponent<fuelrun::GasStationActivator>();
    station->tagObject = "Player";
    station->gasStationButton = Hidden("StationButton");
    // The image sits on the button's own object, which is hidden at this point; its colour can
    // still be set and read.
    station->gasStationImage = station->gasStationButton->AddComponent<engine::Image>();
    station->gasStationCol = Hidden("RefuelZone");
    engine::Collider& car = Body("Player");
    const engine::Color green{0, 1, 0, 1};

    station->OnTriggerEnter(car);
    EXPECT_TRUE(station->gasStationButton->activeSelf());
    EXPECT_FALSE(station->gasStationCol->activeSelf()) << "nothing refuels before the press";
    station->GasStationActiveButton();
    // The press switches refuelling on rather than toggling it; a toggle would leave the zone off
    // and the checks below would fail.
    station->GasStationActiveButton();  // a second press changes nothing
    EXPECT_EQ(station->gasStationImage->color, green);
    EXPECT_TRUE(station->gasStationCol->activeSelf());

    // The tag is checked on leaving as well as on entering, otherwise a passing police car would
    // cut off the player's refuelling.
    station->OnTriggerExit(Body("Police"));  // someone else leaving is ignored
    EXPECT_TRUE(station->gasStationCol->activeSelf());
    // Leaving undoes the whole visit: the colour goes back to white, and both the button and the
    // refuel zone are switched off.
    station->OnTriggerExit(car);
    EXPECT_EQ(station->gasStationImage->color, engine::Color::White());
    EXPECT_FALSE(station->gasStationButton->activeSelf());
    EXPECT_FALSE(station->gasStationCol->activeSelf());

    // Coming back brings the button alone; the earlier press does not carry over to the new visit.
    station->OnTriggerEnter(car);
    EXPECT_TRUE(station->gasStationButton->activeSelf());
    EXPECT_FALSE(station->gasStationCol->activeSelf()) << "off again until pressed again";
}

TEST_F(Zones, TheRepairButtonShowsInsideAndEachPressAsksForARepair) {
    // Kept inactive so that the frame run below does not simulate the car; the test needs no more
    // than its repairNow flag.
    engine::GameObject* carObject = Hidden("Car");
    auto* controller = carObject->AddComponent<platform::VehicleController>();
    platform::SetPlayerVehicle(controller);
    auto* repair = engine.CreateObject("Repair")->AddComponent<fuelrun::CarRepairArea>();
    repair->objectTag = "Player";
    // Created active, unlike the other zones' objects, so that the hiding done when the area
    // starts can be seen.
    repair->repairButton = engine.CreateObject("RepairButton");
    // One frame is enough for the area to start, which is when it hides its button.
    engine.RunFrames(1, 0.02f);
    EXPECT_FALSE(repair->repairButton->activeSelf()) << "hidden when the area starts";

    engine::Collider& car = Body("Player");
    repair->OnTriggerEnter(car);
    EXPECT_TRUE(repair->repairButton->activeSelf());
    // The area holds no pointer to the car: the request reaches the controller through the global
    // player vehicle and merely raises its flag.
    repair->RepairCar();
    EXPECT_TRUE(controller->repairNow);
    repair->OnTriggerExit(car);
    EXPECT_FALSE(repair->repairButton->activeSelf());
    // This fixture has no TearDown, so the global is cleared here, before the car goes away with
    // the engine.
    platform::SetPlayerVehicle(nullptr);
}

// A zone keeps no count of who is inside. Two bodies enter and one leaves, and the menu closes
// although the second is still there.
TEST_F(Zones, ZonesCountNobodyTheFirstToLeaveClosesThem) {
    auto* menu = engine.CreateObject("Menu")->AddComponent<fuelrun::OpenMenuCollider>();
    menu->hitObjectTag = "Player";
    menu->openObject = Hidden("Menu");
    engine::Collider& first = Body("Player");
    engine::Collider& second = Body("Player");
    menu->OnTriggerEnter(first);
    menu->OnTriggerEnter(second);
    menu->OnTriggerExit(first);
    EXPECT_FALSE(menu->openObject->activeSelf());
}

}  // namespace

#pragma once
// A four-wheel car: the vehicle package's controller. It sits on the car's root object
// beside a Rigidbody, with four WheelCollider child objects (front left, front right,
// rear left, rear right) and a centre-of-mass point. Every physics step it reads its
// driver's inputs (the player's VehicleInput::Current() for the player vehicle, or an
// AI's own inputs), runs the engine, the gearbox and the fuel, and drives the physics
// world's raycast vehicle. Its public fields are the car's values: the play scene
// writes the garage's upgrades into them.
#include <array>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/vehicle_body.h"
#include "platform/vehicle/vehicle_settings.h"
#include "platform/vehicle_input.h"

namespace platform {

enum class DriveWheels { Front, Rear, All };

class VehicleController : public engine::Cloneable<VehicleController> {
public:
    static constexpr int kFrontLeft = 0, kFrontRight = 1, kRearLeft = 2, kRearRight = 3;

    // ---- the car's values ----
    float maximumSpeed = 160;       // km/h
    float engineTorque = 1800;      // N·m at the driven wheels in first gear
    float brakeTorque = 2000;       // N·m per wheel at full brake
    float fuelTankCapacity = 90;
    float fuelLevel = 90;           // the tank's content, 0..capacity
    float fuelConsumptionRate = 0.5f;  // fuel per second at full revs
    bool burnWholeRate = false;     // true: the whole rate is burned, whatever the revs
    bool useFuel = true;
    bool turbo = false;             // more torque all the time
    bool nitro = false;             // more torque and top speed while the driver holds nitro
    float nitroAmount = 1;          // the bottle, 0..1: empty after 4 s of use, full 20 s after
    bool canControl = true;         // false: the driver's inputs are ignored and the car holds still
    // Braking to a halt holds the car rather than select reverse (at the pump, so the
    // car does not roll back out of the station while the brake is still held).
    bool stayAtRest = false;
    bool repairNow = false;         // set to ask for a repair; the controller clears it
    float damage = 0;               // 0 whole .. 1 wrecked; takes power away; a repair clears it
    bool runEngineAtStart = true;
    int handlingOverride = -1;      // a HandlingPreset for this car only (AI cars); -1 follows the settings
    DriveWheels driveWheels = DriveWheels::Rear;
    std::vector<float> gearRatios{3.2f, 2.1f, 1.55f, 1.2f, 0.97f, 0.8f};
    float idleRpm = 800;
    float maxRpm = 7000;

    // ---- the car's parts (set by the car's builder, mapped on copies) ----
    std::array<engine::WheelCollider*, 4> wheels{};
    std::array<engine::GameObject*, 4> wheelModels{};  // drawn wheels, posed every frame
    engine::GameObject* centerOfMass = nullptr;        // a point on the car; the body turns about it
    engine::GameObject* bonnetView = nullptr;          // camera points for the driving camera
    engine::GameObject* cockpitView = nullptr;

    // AI drivers point this at their own inputs; null reads the player's inputs when
    // this is the player vehicle, and nothing otherwise.
    VehicleInput* inputSource = nullptr;


    // ---- engine ----
    bool engineRunning() const { return s_->engineRunning; }
    void StartEngine();  // does nothing with an empty tank
    void StopEngine();
    void KillOrStartEngine();

    // ---- gearbox ----
    int currentGear() const { return s_->gear; }   // 0 is first gear
    bool reversing() const { return s_->reversing; }
    void GearUp();
    void GearDown();

    // ---- read-outs ----
    float speedKmh() const;                  // forward speed, negative when reversing
    float SpeedInUnits() const { return platform::SpeedInUnits(speedKmh()); }
    float engineRpm() const { return s_->rpm; }
    bool nitroActive() const { return s_->nitroActive; }
    float nitroLevel() const { return nitroAmount < 0 ? 0 : nitroAmount > 1 ? 1 : nitroAmount; }  // the bottle, 0..1
    float throttle() const { return s_->throttle; }
    float brakePedal() const { return s_->brake; }  // 0..1, what the brakes are asked for (the brake lamps)
    bool handbrakeOn() const { return s_->handbrakeGrip; }  // the rear tyres are let slide
    engine::Rigidbody* rigidbody() const { return s_->rigidbody; }
    engine::VehicleBody* vehicleBody() const { return s_->body.get(); }
    engine::WheelState WheelState(int wheel) const;
    // How battered the car is, 0 whole .. 1 wrecked: impacts raise it, it takes power
    // away, and a repair (the repair area) sets it back to 0. From kSmokingDamage on the
    // bonnet smokes; the effects read smoking() and damageLevel() for how thick.
    static constexpr float kSmokingDamage = 0.25f;
    float damageLevel() const { return damage < 0 ? 0 : damage > 1 ? 1 : damage; }
    bool smoking() const { return damageLevel() >= kSmokingDamage; }

    // ---- suspension tuning, per axle ----
    void SetFrontSuspensionDistances(float travel) { SetAxle(kFrontLeft, &travel, nullptr); }
    void SetRearSuspensionDistances(float travel) { SetAxle(kRearLeft, &travel, nullptr); }
    void SetFrontCambers(float degrees) { SetAxle(kFrontLeft, nullptr, &degrees); }
    void SetRearCambers(float degrees) { SetAxle(kRearLeft, nullptr, &degrees); }
    float SuspensionDistance(int wheel) const;
    float Camber(int wheel) const;

    void Repair();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void EnsureBody();
    void ApplyHandling();
    const VehicleInput& DriverInput() const;
    void RunGearbox(float speed);
    void Drive(const VehicleInput& in, float speed, float dt);
    void Steer(float steer, float speed, float dt);
    void Assist(float speed);
    void BurnFuel(float dt);
    void TrackDamage(float dt);
    void SetAxle(int leftWheel, const float* travel, const float* camber);
    HandlingPreset Preset() const;
    bool Driven(int wheel) const;

    struct RunState {
        engine::Rigidbody* rigidbody = nullptr;
        std::unique_ptr<engine::VehicleBody> body;
        HandlingPreset appliedPreset = HandlingPreset::SemiArcade;
        bool handlingApplied = false;
        bool handbrakeGrip = false;  // rear grip lowered for the handbrake
        bool engineRunning = false;
        int gear = 0;
        bool reversing = false;
        float shiftTimer = 0;
        float rpm = 0;
        float throttle = 0;
        float brake = 0;
        float steerAngle = 0;
        bool nitroActive = false;
        float upsideDownTime = 0;
        engine::Vec3 lastVelocity;
        engine::Vec3 lastPosition;
    };
    engine::NotCopied<RunState> s_;
};

}  // namespace platform

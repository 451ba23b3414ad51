#pragma once
// The vehicle package's global settings. They live for the whole run, across scenes:
// the garage picks the handling preset, the settings page and the play scene's set-up
// pick units, gearbox and controls, and every car reads them while it drives.
namespace platform {

enum class HandlingPreset { Simulator = 0, Racing = 1, SemiArcade = 2, Drift = 3, Fun = 4 };
enum class SpeedUnit { Kmh = 0, Mph = 1 };
enum class ControllerType { SteeringWheel = 0, Arrows = 1, Tilt = 2 };

// How one preset drives: tyre grip, how much the car helps itself stay straight, and
// how the steering answers.
struct HandlingProfile {
    float frontGrip;         // tyre friction of the front wheels
    float rearGrip;
    float stabilityAssist;   // 0 none .. 1 strong yaw and slide damping
    float steerAngle;        // degrees at standstill
    float steerAtSpeed;      // share of the steering angle left at top speed
    float steerRate;         // degrees per second the wheels turn
    float tractionControl;   // 0 none .. 1 no wheelspin
    float rollInfluence;     // body roll from the tyres; low keeps the car flat
};

const HandlingProfile& HandlingFor(HandlingPreset preset);

struct VehicleSettings {
    HandlingPreset handlingPreset = HandlingPreset::SemiArcade;
    SpeedUnit speedUnit = SpeedUnit::Kmh;
    bool automaticGear = true;
    ControllerType controllerType = ControllerType::SteeringWheel;
    bool useParticles = false;  // the mobile build draws no smoke or sparks
    bool useSkidmarks = false;

    // The one set of settings of this run.
    static VehicleSettings& Get();

    // A speed in the chosen unit, and that unit's label.
    float SpeedInUnits(float kmh) const { return speedUnit == SpeedUnit::Mph ? kmh * 0.621371f : kmh; }
    const char* UnitLabel() const { return speedUnit == SpeedUnit::Mph ? "mph" : "km/h"; }
};

}  // namespace platform

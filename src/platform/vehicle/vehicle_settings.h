#pragma once
// What the vehicle package makes of its global settings (platform/vehicle_settings.h):
// the handling presets as tyre grip, stability help and steering, and the speed
// read-out in the chosen unit.
#include "platform/vehicle_settings.h"

namespace platform {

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

// A speed in the unit the settings name, and that unit's label.
inline float SpeedInUnits(float kmh) {
    return VehicleSettings::Get().units == SpeedUnit::Mph ? kmh * 0.621371f : kmh;
}
inline const char* SpeedUnitLabel() { return VehicleSettings::Get().units == SpeedUnit::Mph ? "mph" : "km/h"; }

}  // namespace platform

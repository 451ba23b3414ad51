#pragma once
// The pursuit zone's fuel rates (fuel per second at full revs). Flat out, the first
// car's tank lasts about three minutes at the normal rate before any pickup (each
// gives 20 more); with the police alongside it is dry in under a minute.
namespace fuelrun {

constexpr float kNormalFuelRate = 0.6f;
constexpr float kChasingFuelRate = 2.0f;

}  // namespace fuelrun

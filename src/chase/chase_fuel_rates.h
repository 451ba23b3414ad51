#pragma once
// The pursuit zone's fuel rates (fuel per second at full revs). Flat out, the first
// car's tank lasts about two minutes at the normal rate; each pickup gives 20 more,
// so a player who keeps collecting them drives on for minutes. With the police
// alongside the same tank is dry in under a minute.
namespace fuelrun {

constexpr float kNormalFuelRate = 1.0f;
constexpr float kChasingFuelRate = 2.5f;

}  // namespace fuelrun

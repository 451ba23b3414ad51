#pragma once
// The pursuit zone's fuel rates (fuel per second flat out at the top revs). Driven
// hard round the city, the first car's tank lasts about two and a half minutes at
// the normal rate; a pickup 150-450 m away is reached at a cruise for about two
// thirds of the 20 it gives, so a player who keeps collecting them drives on for
// minutes. With the police alongside the same tank is dry in under a minute.
namespace fuelrun {

constexpr float kNormalFuelRate = 1.25f;
constexpr float kChasingFuelRate = 2.5f;

}  // namespace fuelrun

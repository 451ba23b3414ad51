#pragma once
// The profile's driving preferences in the vehicle package's settings, with the
// encodings both the set-up and the pause menu use: controls 0 wheel, 1 arrows,
// 2 tilt; units 0 km/h, 1 mph; gearbox 0 automatic, 1 manual. A value outside its
// encoding leaves the setting as it was.
namespace fuelrun {

void ApplyControlTypePreference(int controlType);
void ApplyUnitPreference(int unit);
void ApplyGearTypePreference(int gearType);

}  // namespace fuelrun

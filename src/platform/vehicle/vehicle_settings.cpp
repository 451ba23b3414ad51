#include "platform/vehicle/vehicle_settings.h"

namespace platform {
namespace {
// One row per preset, in preset order.
constexpr HandlingProfile kProfiles[] = {
    //  front  rear  assist steer atSpeed rate  traction roll
    {1.25f, 1.25f, 0.05f, 32, 0.35f, 90, 0.0f, 0.30f},   // simulator: honest grip, no help
    {2.20f, 2.10f, 0.45f, 30, 0.30f, 160, 0.6f, 0.08f},  // racing: lots of grip, calm
    {1.80f, 1.70f, 0.75f, 35, 0.40f, 200, 0.8f, 0.05f},  // semi-arcade: forgiving
    {1.60f, 0.80f, 0.15f, 42, 0.55f, 240, 0.0f, 0.05f},  // drift: the rear lets go
    {2.60f, 2.60f, 1.00f, 40, 0.60f, 300, 1.0f, 0.02f},  // fun: sticks and turns sharp
};
}  // namespace

const HandlingProfile& HandlingFor(HandlingPreset preset) {
    int i = static_cast<int>(preset);
    if (i < 0 || i >= int(sizeof(kProfiles) / sizeof(kProfiles[0]))) i = static_cast<int>(HandlingPreset::SemiArcade);
    return kProfiles[i];
}

}  // namespace platform

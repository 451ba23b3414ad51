#pragma once
// The car's sounds, made in code: the engine under load and off it, the turbo's
// whistle, the nitro's roar, the tyres, hits, scrapes, the pump, the repair and the
// police siren. Loops hold whole numbers of every cycle in them, so they join
// without a click; the output plays the engine faster or slower with the revs.
#include <vector>

namespace backends::car_synth {

// The revs at which the engine loops play at their own speed: the vehicle package
// sets the pitch as revs / kEngineLoopRpm.
constexpr float kEngineLoopRpm = 3000;

void EngineOnLoad(std::vector<float>& buf, int rate);
void EngineOffLoad(std::vector<float>& buf, int rate);
void TurboWhistle(std::vector<float>& buf, int rate);
void NitroRoar(std::vector<float>& buf, int rate);
void TyreSqueal(std::vector<float>& buf, int rate);
void TyreScrub(std::vector<float>& buf, int rate);
void Scrape(std::vector<float>& buf, int rate);
void ImpactTap(std::vector<float>& buf, int rate);
void ImpactCrunch(std::vector<float>& buf, int rate);
void Pump(std::vector<float>& buf, int rate);
void Repair(std::vector<float>& buf, int rate);
void Siren(std::vector<float>& buf, int rate);

}  // namespace backends::car_synth

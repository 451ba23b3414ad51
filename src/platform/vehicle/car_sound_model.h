#pragma once
// What a car sounds like, as numbers: the engine's pitch and the mix of its loaded
// and lifted loops for given revs and throttle, the turbo and the nitro, the tyres
// for their slip, how loud a hit is for its impulse, when a slide along a wall
// scrapes, and when a police car's siren is heard. Gains are 0..1 source volumes;
// pitch 1 plays a loop at its own speed; a hit's gain goes above 1 (a one-shot's
// volume scale), so a crash stands out of a loud engine. No sound library here: the car's sound
// component feeds these to its audio sources.
namespace platform::car_sound {

// ---- the engine ----
// The loops play at their own speed at these revs (matching how they were made).
constexpr float kLoopRpm = 3000;
// Pitch rises with the revs in a straight line, but from an offset: a true ratio
// would put an idle at a third of the loop's note, a rumble too low to hear.
constexpr float kPitchOffsetRpm = 1500;
// A gear change: the drive is cut and the note sags for this long, then recovers.
constexpr float kShiftDip = 0.25f;
// The limiter cuts the spark this many times a second.
constexpr float kLimiterHz = 14;

struct EngineState {
    bool running = false;
    float rpm = 0;
    float idleRpm = 800;
    float maxRpm = 7000;
    float throttle = 0;            // 0..1, the load
    float sinceShift = 10;         // seconds since the last gear change
    double time = 0;               // seconds, for the limiter's beat
};

struct EngineVoice {
    float pitch = 1;
    float loaded = 0;  // the loop under load
    float lifted = 0;  // the off-throttle loop
};

float EnginePitch(float rpm);
EngineVoice Engine(const EngineState& s);

// The turbo's whistle rises with the revs under load; nitro roars while it burns.
struct Whistle {
    float gain = 0;
    float pitch = 1;
};
Whistle Turbo(bool fitted, const EngineState& s);
float Nitro(bool burning, bool running);

// ---- the tyres ----
struct TyreVoice {
    float squeal = 0;
    float scrub = 0;
};
// slip: the most any grounded wheel slides, 0 gripping .. 1 sliding; speed in m/s.
TyreVoice Tyres(float slip, float speed, bool handbrake);

// ---- hits and scrapes ----
struct Impact {
    bool heard = false;
    bool crunch = false;  // a crash rather than a knock
    float gain = 0;
};
// impulse in newton seconds: the car's mass times its sudden change of speed.
Impact Hit(float impulse);
// A slide along a wall or a car: something touching the car's flank while it
// moves (m/s); louder the faster it goes.
float ScrapeGain(bool flankTouching, float speed);

// ---- police ----
// The siren sounds while the police car is out chasing with its engine on, and
// near enough to the player to matter; farther off it would only take a voice from
// the mix.
constexpr float kSirenRange = 250;  // metres
bool SirenHeard(bool chasing, bool engineRunning, float distanceToPlayer);

// A traffic car's engine: a steady note rising gently with its speed (m/s).
EngineVoice TrafficEngine(float speed);

}  // namespace platform::car_sound

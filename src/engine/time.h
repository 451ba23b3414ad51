#pragma once
// The game clock. Game time and the per-frame delta follow the time scale; a time
// scale of 0 stops physics steps and game-time waits, which is how the game pauses.
namespace engine {

struct Clock {
    double time = 0;              // game time in seconds
    double realtime = 0;          // seconds since start, unscaled
    float deltaTime = 0;          // this frame's game-time delta
    float unscaledDeltaTime = 0;  // this frame's real delta
    float fixedDeltaTime = 0.02f; // one physics step
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch never runs more steps than this
    long frameCount = 0;
    double fixedAccumulator = 0;
};

// The running engine's clock, for game code.
class Time {
public:
    static double time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();
};

}  // namespace engine

/*
 * Builds SDL events by hand and pushes them onto SDL's own queue, so whatever polls that queue
 * meets them in the order of the calls.
 */
#include "backends/sdl/synthetic_input.h"

#include <SDL.h>

namespace backends {

void InjectKey(KeyCode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    // Looked up through the current keyboard layout, so that both key fields name the same key.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&e);
}

void InjectMouseButton(float x, float y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    // SDL's mouse events hold whole numbers, so the fraction is dropped: 10.9 becomes 10.
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(y);
    SDL_PushEvent(&e);
}

void InjectFinger(long id, FingerPhase phase, float x, float y) {
    SDL_Event e{};
    e.type = phase == FingerPhase::Down ? SDL_FINGERDOWN : phase == FingerPhase::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    // A lifted finger presses with 0, a resting or moving one with the full 1.
    e.tfinger.pressure = phase == FingerPhase::Up ? 0.0f : 1.0f;
    SDL_PushEvent(&e);
}

}  // namespace backends

/*
 * Translates key codes to engine keys by offset for letters and digits and by a table for the
 * rest.
 */
#include "backends/sdl/keyboard_keys.h"

#include <SDL.h>

namespace backends {

std::optional<engine::Key> EngineKeyFor(KeyCode key) {
    using engine::Key;
    // Needs Key::A onwards, and Num0 onwards below, to be declared in unbroken order: SDLK_c is 2
    // past SDLK_a, so it gives A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
    switch (key) {
        case SDLK_DELETE: return Key::Delete;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Escape;  // the phone's back button pauses too
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_F11: return Key::F11;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        // The window loop then skips the engine's input, but the key can still drive through its
        // binding.
        default: return std::nullopt;
    }
}

}  // namespace backends

/*
 * Translates between keys and their text names through one table, and keeps the keyboard state in
 * two sets: held keys stay until release, while keys that went down stay until EndFrame or
 * ReleaseAll clears them. Game code asks through Input, which forwards each question to the
 * running engine's InputState.
 */
#include "engine/input.h"

#include <array>
#include <utility>

#include "engine/engine.h"

namespace engine {
namespace {
constexpr std::array<std::pair<std::string_view, Key>, 49> kNames{{
    {"Delete", Key::Delete}, {"Escape", Key::Escape}, {"Space", Key::Space},
    {"Return", Key::Return}, {"Backspace", Key::Backspace}, {"Tab", Key::Tab}, {"F11", Key::F11},
    {"Up", Key::Up}, {"Down", Key::Down}, {"Left", Key::Left}, {"Right", Key::Right},
    {"A", Key::A}, {"B", Key::B}, {"C", Key::C}, {"D", Key::D}, {"E", Key::E}, {"F", Key::F},
    {"G", Key::G}, {"H", Key::H}, {"I", Key::I}, {"J", Key::J}, {"K", Key::K}, {"L", Key::L},
    {"M", Key::M}, {"N", Key::N}, {"O", Key::O}, {"P", Key::P}, {"Q", Key::Q}, {"R", Key::R},
    {"S", Key::S}, {"T", Key::T}, {"U", Key::U}, {"V", Key::V}, {"W", Key::W}, {"X", Key::X},
    {"Y", Key::Y}, {"Z", Key::Z},
    {"0", Key::Num0}, {"1", Key::Num1}, {"2", Key::Num2}, {"3", Key::Num3}, {"4", Key::Num4},
    {"5", Key::Num5}, {"6", Key::Num6}, {"7", Key::Num7}, {"8", Key::Num8}, {"9", Key::Num9},
}};
}  // namespace

// The match is exact and case-sensitive: "A" gives Key::A, "a" finds nothing.
std::optional<Key> KeyFromName(std::string_view name) {
    for (auto& [n, k] : kNames)
        if (n == name) return k;
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    for (auto& [n, k] : kNames)
        if (k == key) return n;
    return "?";
}

void InputState::Press(Key k) {
    // A repeated press of a held key must not count as a new one, so this test comes before the
    // key joins held_.
    if (!Held(k)) down_.insert(static_cast<int>(k));
    held_.insert(static_cast<int>(k));
}

// down_ is left alone, so a key pressed and released within one frame still answers WentDown until
// that frame ends.
void InputState::Release(Key k) { held_.erase(static_cast<int>(k)); }

bool Input::GetKeyDown(Key k) { return Engine::Get().input().WentDown(k); }
bool Input::GetKey(Key k) { return Engine::Get().input().Held(k); }

}  // namespace engine

#pragma once
// Keyboard state as the game sees it: a key "went down" in exactly one frame. The
// window feeds real keys; the script driver feeds named keys.
#include <optional>
#include <string_view>
#include <unordered_set>

namespace engine {

enum class Key {
    Delete, Escape, Space, Return, Backspace, Tab, F11,
    Up, Down, Left, Right,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
};

std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

class InputState {
public:
    void Press(Key k);    // down this frame, held until released
    void Release(Key k);
    bool WentDown(Key k) const { return down_.count(static_cast<int>(k)) != 0; }
    bool Held(Key k) const { return held_.count(static_cast<int>(k)) != 0; }
    void EndFrame() {
        down_.clear();
        dragX_ = dragY_ = 0;
    }
    void ReleaseAll() {
        held_.clear();
        down_.clear();
        dragX_ = dragY_ = 0;
    }
    // A finger or the mouse dragged across the open screen (on no control) this frame,
    // in canvas units, right and down positive: the driving camera orbits with it.
    void AddScreenDrag(float dx, float dy) {
        dragX_ += dx;
        dragY_ += dy;
    }
    float screenDragX() const { return dragX_; }
    float screenDragY() const { return dragY_; }

private:
    float dragX_ = 0, dragY_ = 0;
    std::unordered_set<int> down_;
    std::unordered_set<int> held_;
};

// The running engine's keyboard, for game code.
class Input {
public:
    static bool GetKeyDown(Key k);
    static bool GetKey(Key k);
};

}  // namespace engine

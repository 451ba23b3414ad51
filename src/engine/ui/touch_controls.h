#pragma once
// On-screen driving controls. Unlike buttons they are held: the window sets their
// state from touches (several fingers at once) or the mouse every frame, and the
// drive reads it.
#include <string>

#include "engine/ui/widget.h"

namespace engine {

// A pedal, nitro or arrow: pressed while a finger is on it.
class HoldButton : public Widget {
public:
    std::string label;
    std::string sprite;
    Color color = Color::Rgb(30, 30, 30, 0.55f);
    bool pressed = false;
    float gauge = -1;  // 0..1 drawn as a level along the button (the nitro bottle); negative: none
};

// A steering wheel turned by dragging round its centre: -1 full left, +1 full right.
class SteeringWheelControl : public Widget {
public:
    float steer = 0;
    bool held = false;
};

}  // namespace engine

#pragma once
// A round countdown: a ring drawn for the share still to come, a number in its middle.
#include <string>

#include "engine/ui/widget.h"

namespace engine {

class ProgressRing : public Widget {
public:
    float share = 1;  // 0..1 of the ring drawn, clockwise from the top
    std::string centre;
    Color color = Color::Rgb(255, 200, 60);
};

}  // namespace engine

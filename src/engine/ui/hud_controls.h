#pragma once
// The controls the screen shows now, each as one box where the window puts it, so
// that nothing lands on anything else: tests and scripts check that no two overlap,
// and the police marker finds its way round them.
//
// A label counts as the words it shows, not the box it may fill. A control is a
// widget with whatever lies wholly inside it (a label on its plate,
// a gauge in its back), or every widget under an object that carries UiControl (a
// badge with its arrow and its distance). A widget as wide or as tall as the whole
// canvas (a dimmed backdrop, a flash over the view) and a label that reads nothing (no
// text, or faded out between its plays) are not controls.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ui/canvas_frame.h"
#include "engine/ui/widget.h"

namespace engine {

class Engine;

// The widgets under this object make one control.
class UiControl : public Cloneable<UiControl> {};

struct ControlBox {
    std::string_view name;      // its first widget's object (lives as long as it)
    UiRect rect;                // in canvas units, placed in the window
    const GameObject* group = nullptr;  // the UiControl object it belongs to, if any
};

// Folds widget boxes into controls: boxes of one group become their union, and a box
// wholly inside another joins it.
std::vector<ControlBox> FoldIntoControls(std::vector<ControlBox> parts);

// Whether two boxes share more than an edge.
bool Overlap(const UiRect& a, const UiRect& b);

// The first pair of controls that overlap, named "A and B".
std::optional<std::string> FirstOverlap(const std::vector<ControlBox>& controls);

// The controls shown on the screen this frame.
std::vector<ControlBox> ShownControls(const Engine& engine);

}  // namespace engine

#pragma once
// How a text breaks into lines, shared by the painter and the layout tests so both
// see the same lines. Texts break at spaces to fit their box and are balanced so the
// last line never holds a single word alone while the line above could give it
// company (no orphans); explicit line breaks are kept.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/widget.h"

struct ImFont;

namespace backends {

struct TextBlock {
    std::vector<std::string> lines;
    std::vector<float> widths;  // of each line
    float width = 0, height = 0, lineHeight = 0;
};

// `size` and `wrapWidth` in the font's pixels; wrapWidth 0 breaks only at line breaks.
TextBlock BreakText(const ImFont& font, float size, const std::string& text, float wrapWidth);

// The words a widget shows and how: the painter draws them, the layout tests measure
// them. The box is in canvas units, relative to the widget's own rect.
struct WidgetLabel {
    std::string text;
    float size = 24;  // canvas units
    bool bold = false;
    bool wrap = false;
    engine::TextAlign align = engine::TextAlign::Center;
    engine::UiRect box;
};
std::optional<WidgetLabel> LabelOf(const engine::Widget& w);

// Measures texts in canvas units with the faces the window draws with, without a
// window (for tests and tools).
class TextMeasure {
public:
    TextMeasure();
    ~TextMeasure();
    TextBlock Measure(const std::string& text, float canvasSize, bool bold, float wrapWidth) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backends

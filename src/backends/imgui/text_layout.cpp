/*
 * Turns strings into measured lines and says what label a widget carries. BreakText cuts the text
 * at line breaks, sends each paragraph through word splitting, greedy filling and balancing when
 * there is a wrap width, then measures the lines that result. TextMeasure takes the same path with
 * a font atlas of its own, so it needs no window. LabelOf answers in canvas units, while BreakText
 * works in whatever unit its size and width share.
 */
#include "backends/imgui/text_layout.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "backends/imgui/ui_fonts.h"
#include "engine/ui/touch_controls.h"

namespace backends {
namespace {
// No maximum width and no wrap width are passed, so this is the full length of the line as one
// piece.
float WidthOf(const ImFont& font, float size, const std::string& s) {
    return const_cast<ImFont&>(font).CalcTextSizeA(size, FLT_MAX, 0, s.c_str()).x;
}

// Runs of spaces count as one gap, and a paragraph that is empty or all spaces gives no words.
std::vector<std::string> Words(const std::string& paragraph) {
    std::vector<std::string> words;
    std::string w;
    for (char c : paragraph) {
        if (c == ' ') {
            if (!w.empty()) words.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) words.push_back(w);
    return words;
}

// Greedy: as many words on each line as fit (a word wider than the line gets a line).
std::vector<std::string> Fill(const ImFont& font, float size, const std::vector<std::string>& words, float width) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& w : words) {
        std::string longer = line.empty() ? w : line + " " + w;
        if (!line.empty() && WidthOf(font, size, longer) > width) {
            lines.push_back(line);
            line = w;
        } else {
            line = longer;
        }
    }
    // No words still give one empty line, so a blank paragraph keeps its height in the block.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

bool SingleWord(const std::string& line) { return line.find(' ') == std::string::npos; }

// The narrowest width that keeps the greedy line count, so the lines come out even.
std::vector<std::string> Balanced(const ImFont& font, float size, const std::vector<std::string>& words, float width) {
    std::vector<std::string> lines = Fill(font, size, words, width);
    // One line has nothing to even out, and the code below needs a line above the last.
    if (lines.size() < 2) return lines;
    float lo = 1, hi = width;
    // Fourteen halvings narrow a 400 wide box to about 0.02. hi moves only to widths that need no
    // extra line, so it is the bound to fill with afterwards.
    for (int i = 0; i < 14; ++i) {
        float mid = (lo + hi) * 0.5f;
        (Fill(font, size, words, mid).size() > lines.size() ? lo : hi) = mid;
    }
    lines = Fill(font, size, words, hi);
    // Still one word alone at the end: the line above gives it its last word.
    if (SingleWord(lines.back()) && !SingleWord(lines[lines.size() - 2])) {
        std::string& above = lines[lines.size() - 2];
        size_t cut = above.rfind(' ');
        std::string joined = above.substr(cut + 1) + " " + lines.back();
        // Checked against the full width, not the narrower balanced one. "Stop at the" over
        // "station" becomes "Stop at" over "the station" if the joined line fits.
        if (WidthOf(font, size, joined) <= width) {
            lines.back() = joined;
            above.resize(cut);
        }
    }
    return lines;
}
}  // namespace

TextBlock BreakText(const ImFont& font, float size, const std::string& text, float wrapWidth) {
    TextBlock b;
    b.lineHeight = size;
    size_t start = 0;
    // The test is <= so that empty text, or text ending in a line break, still gets its last empty
    // line: "a\n" gives two lines.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        std::vector<std::string> lines =
            wrapWidth > 0 ? Balanced(font, size, Words(paragraph), wrapWidth) : std::vector<std::string>{paragraph};
        for (auto& l : lines) b.lines.push_back(l);
        start = end + 1;
    }
    for (const std::string& l : b.lines) {
        b.widths.push_back(WidthOf(font, size, l));
        b.width = std::max(b.width, b.widths.back());
    }
    b.height = b.lineHeight * static_cast<float>(b.lines.size());
    return b;
}

std::optional<WidgetLabel> LabelOf(const engine::Widget& w) {
    const engine::UiRect whole{0, 0, w.rect.width, w.rect.height};
    if (auto* t = dynamic_cast<const engine::Text*>(&w)) {
        if (t->text.empty() || t->color.a <= 0) return std::nullopt;
        return WidgetLabel{t->text, t->fontSize, t->fontSize >= 40, true, t->align, whole};
    }
    if (auto* b = dynamic_cast<const engine::Button*>(&w)) {
        // A picture takes the label's place on a button, so there is no text to report.
        if (b->label.empty() || !b->sprite.empty()) return std::nullopt;
        return WidgetLabel{b->label, b->fontSize, true, false, engine::TextAlign::Center, whole};
    }
    if (auto* t = dynamic_cast<const engine::Toggle*>(&w)) {
        if (t->label.empty()) return std::nullopt;
        if (t->segment) return WidgetLabel{t->label, 24, true, false, engine::TextAlign::Center, whole};
        // Beside the tick box, which takes the left of the toggle.
        float box = std::min(whole.height, whole.width) * 0.7f, margin = (whole.height - box) * 0.5f;
        // The same sums as in PaintToggle, and they must stay equal: a 200 by 50 toggle has a box
        // of 35 and margins of 7.5, so its text starts at 50 and has 150 left.
        float left = box + 2 * margin;
        return WidgetLabel{t->label, 24, false, false, engine::TextAlign::Left,
                           {left, 0, std::max(whole.width - left, 0.0f), whole.height}};
    }
    if (auto* h = dynamic_cast<const engine::HoldButton*>(&w)) {
        if (h->label.empty() || !h->sprite.empty()) return std::nullopt;
        return WidgetLabel{h->label, 22, true, false, engine::TextAlign::Center, whole};
    }
    return std::nullopt;
}

struct TextMeasure::Impl {
    ImFontAtlas atlas;
    UiFonts fonts;
};

// Built at scale 1, so the font's pixels are canvas units and Measure can pass its sizes straight
// on.
TextMeasure::TextMeasure() : impl_(std::make_unique<Impl>()) { impl_->fonts.BuildInto(impl_->atlas, 1); }

TextMeasure::~TextMeasure() = default;

TextBlock TextMeasure::Measure(const std::string& text, float canvasSize, bool bold, float wrapWidth) const {
    return BreakText(*impl_->fonts.Pick(canvasSize, bold), canvasSize, text, wrapWidth);
}

}  // namespace backends

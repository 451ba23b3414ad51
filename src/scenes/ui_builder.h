#pragma once
// Small helpers that put widgets on the 1280x720 canvas, for the scenes built in code.
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/canvas_frame.h"
#include "engine/ui/widget.h"

namespace fuelrun::ui {

// The game's interface colours.
namespace palette {
constexpr engine::Color Backdrop = engine::Color::Rgb(14, 16, 22, 0.88f);
constexpr engine::Color Dim = engine::Color::Rgb(0, 0, 0, 0.6f);
constexpr engine::Color Button = engine::Color::Rgb(40, 44, 52, 0.92f);
constexpr engine::Color Accent = engine::Color::Rgb(255, 176, 32);
constexpr engine::Color Go = engine::Color::Rgb(38, 160, 74);
constexpr engine::Color Muted = engine::Color::Rgb(170, 176, 186);
constexpr engine::Color Gold = engine::Color::Rgb(255, 204, 51);  // money
constexpr engine::Color Short = engine::Color::Rgb(255, 110, 96);  // money still missing
}  // namespace palette

// An object that groups widgets and is switched as a whole; shown or not from the start.
// One that starts hidden fades and slides in each time it is shown.
engine::GameObject* MakePanel(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                              bool active = true);
// Keeps the object's widgets (and those below it) by the window edges named, on any
// window shape; returns the object.
engine::GameObject* Anchor(engine::GameObject* o, engine::Anchoring anchoring);
template <typename W>
W* Anchor(W* widget, engine::Anchoring anchoring) {
    Anchor(&widget->gameObject(), anchoring);
    return widget;
}
engine::Image* MakeImage(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                         engine::Color color, const std::string& sprite = {});
engine::Text* MakeText(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                       const std::string& text, float fontSize = 28,
                       engine::TextAlign align = engine::TextAlign::Center,
                       engine::Color color = engine::Color::White());
engine::Button* MakeButton(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                           engine::UiRect rect, const std::string& label, std::function<void()> onClick,
                           engine::Color color = palette::Button, float fontSize = 28);
engine::Toggle* MakeToggle(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                           engine::UiRect rect, const std::string& label, engine::ToggleGroup* group);
engine::Slider* MakeSlider(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                           engine::UiRect rect, float minValue, float maxValue);

}  // namespace fuelrun::ui

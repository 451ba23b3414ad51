/*
 * Creates canvas widgets, each on a new object under the given parent, copies the arguments into
 * its fields and returns it for the caller to finish. Panels come back as the object itself, the
 * other widgets as their component. Anchoring is the exception: it works on an object that already
 * exists.
 */
#include "scenes/ui_builder.h"

#include "engine/anim/panel_intro.h"

namespace fuelrun::ui {

engine::GameObject* MakePanel(engine::Engine& e, const std::string& name, engine::GameObject* parent, bool active) {
    engine::GameObject* panel = e.CreateObject(name, parent);
    // A panel that starts hidden is a screen switched on later: it comes in.
    if (!active) panel->AddComponent<engine::PanelIntro>();
    // Set before the caller adds children, so a panel made inactive is filled while it is off, as
    // the play scene's mode groups are.
    panel->SetActive(active);
    return panel;
}

engine::GameObject* Anchor(engine::GameObject* o, engine::Anchoring anchoring) {
    // An anchor already there is reused, so a second call changes its setting instead of adding
    // another component.
    auto* a = o->GetComponent<engine::UiAnchor>();
    if (!a) a = o->AddComponent<engine::UiAnchor>();
    a->anchoring = anchoring;
    return o;
}

engine::Image* MakeImage(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                         engine::Color color, const std::string& sprite) {
    auto* image = e.CreateObject(name, parent)->AddComponent<engine::Image>();
    image->rect = rect;
    image->color = color;
    image->sprite = sprite;
    return image;
}

engine::Text* MakeText(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                       const std::string& text, float fontSize, engine::TextAlign align, engine::Color color) {
    auto* t = e.CreateObject(name, parent)->AddComponent<engine::Text>();
    t->rect = rect;
    t->text = text;
    t->fontSize = fontSize;
    t->align = align;
    t->color = color;
    return t;
}

engine::Button* MakeButton(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                           engine::UiRect rect, const std::string& label, std::function<void()> onClick,
                           engine::Color color, float fontSize) {
    auto* b = e.CreateObject(name, parent)->AddComponent<engine::Button>();
    b->rect = rect;
    b->label = label;
    // Whatever the handler captures by pointer or reference must live as long as the button can be
    // pressed.
    b->onClick = std::move(onClick);
    b->color = color;
    b->fontSize = fontSize;
    return b;
}

engine::Toggle* MakeToggle(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                           engine::UiRect rect, const std::string& label, engine::ToggleGroup* group) {
    auto* t = e.CreateObject(name, parent)->AddComponent<engine::Toggle>();
    t->rect = rect;
    t->label = label;
    // The group is optional: with null, the toggle is registered nowhere.
    if (group) group->Register(t);
    return t;
}

engine::Slider* MakeSlider(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                           engine::UiRect rect, float minValue, float maxValue) {
    auto* s = e.CreateObject(name, parent)->AddComponent<engine::Slider>();
    s->rect = rect;
    // Sets the limits but no current value, which is left to the caller.
    s->minValue = minValue;
    s->maxValue = maxValue;
    return s;
}

}  // namespace fuelrun::ui

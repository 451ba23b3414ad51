/*
 * Wraps the generic widget makers so that the garage's buttons and panels come out alike. A button
 * given a MainMenuManager method has it bound to the menu and is handed on to the second overload,
 * which puts the click sound in front of the action. Panels are made hidden, backdrop first and
 * title after it.
 */
#include "scenes/garage/garage_builders.h"

#include "scenes/ui_builder.h"

namespace fuelrun::garage_scene {

engine::Button* GarageContext::Button(const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                                      const std::string& label, void (MainMenuManager::*handler)(),
                                      engine::Color color, float fontSize) const {
    MainMenuManager* m = menu;
    // A lambda is not a member pointer, so this call picks the std::function overload below and
    // does not recurse.
    return Button(name, parent, rect, label, [m, handler] { (m->*handler)(); }, color, fontSize);
}

engine::Button* GarageContext::Button(const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                                      const std::string& label, std::function<void()> action,
                                      engine::Color color, float fontSize) const {
    // Captured by value, so the button keeps the menu pointer itself and no reference to this
    // context.
    MainMenuManager* m = menu;
    return ui::MakeButton(engine, name, parent, rect, label,
                          [m, action = std::move(action)] {
                              m->Button_Sound_Click();
                              action();
                          },
                          color, fontSize);
}

engine::GameObject* GarageContext::Panel(const std::string& name, engine::UiRect backdrop, const std::string& title,
                                         engine::UiRect titleRect, engine::TextAlign align, float titleSize) const {
    engine::GameObject* panel = ui::MakePanel(engine, name, canvas, false);
    ui::MakeImage(engine, name + "_Background", panel, backdrop, ui::palette::Backdrop);
    ui::MakeText(engine, name + "_Title", panel, titleRect, title, titleSize, align, ui::palette::Accent);
    return panel;
}

}  // namespace fuelrun::garage_scene

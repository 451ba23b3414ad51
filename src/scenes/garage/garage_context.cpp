#include "scenes/garage/garage_builders.h"

#include "scenes/ui_builder.h"

namespace fuelrun::garage_scene {

engine::Button* GarageContext::Button(const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                                      const std::string& label, void (MainMenuManager::*handler)(),
                                      engine::Color color, float fontSize) const {
    MainMenuManager* m = menu;
    return Button(name, parent, rect, label, [m, handler] { (m->*handler)(); }, color, fontSize);
}

engine::Button* GarageContext::Button(const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                                      const std::string& label, std::function<void()> action,
                                      engine::Color color, float fontSize) const {
    MainMenuManager* m = menu;
    return ui::MakeButton(engine, name, parent, rect, label,
                          [m, action = std::move(action)] {
                              m->Button_Sound_Click();
                              action();
                          },
                          color, fontSize);
}

}  // namespace fuelrun::garage_scene

/*
 * Makes the play scene's buttons, so that a press first plays the menu manager's click and then
 * runs the button's action. The overload taking a PlaySceneMenuManager method wraps it in a lambda
 * and passes it to the other overload, so the click is added in one place.
 */
#include "drive/play_scene_menu_manager.h"
#include "scenes/play/play_builders.h"
#include "scenes/ui_builder.h"

namespace fuelrun::play_scene {

engine::Button* PlayContext::Button(const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                                    const std::string& label, std::function<void()> action, engine::Color color,
                                    float fontSize) const {
    // The lambda keeps this pointer and not the context, so a button may outlive its PlayContext;
    // menu must be set beforehand.
    PlaySceneMenuManager* m = menu;
    return ui::MakeButton(engine, name, parent, rect, label,
                          [m, action = std::move(action)] {
                              m->Button_Sound_Click();
                              action();
                          },
                          color, fontSize);
}

engine::Button* PlayContext::Button(const std::string& name, engine::GameObject* parent, engine::UiRect rect,
                                    const std::string& label, void (PlaySceneMenuManager::*handler)(),
                                    engine::Color color, float fontSize) const {
    PlaySceneMenuManager* m = menu;
    return Button(name, parent, rect, label, [m, handler] { (m->*handler)(); }, color, fontSize);
}

}  // namespace fuelrun::play_scene

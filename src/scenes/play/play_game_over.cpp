// The chase's game-over screen: score, best score, balance, the doubled revenue on
// offer behind a rewarded advert, and the success panel after one was watched.
#include "ads/ad_control_chasing.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/anim/animator.h"
#include "scenes/play/play_builders.h"
#include "scenes/ui_builder.h"

namespace fuelrun::play_scene {

void BuildGameOverScreen(PlayContext& p) {
    engine::Engine& e = p.engine;
    PlaySceneMenuManager* menu = p.menu;
    engine::GameObject* screen = ui::MakePanel(e, "canvasGameOver", p.canvas, false);
    menu->canvasGameOver = screen;
    ui::MakeImage(e, "Backdrop", screen, {0, 0, engine::kCanvasWidth, engine::kCanvasHeight}, ui::palette::Backdrop);

    engine::GameObject* card = ui::MakePanel(e, "GameOverCard", screen);
    engine::Text* title = ui::MakeText(e, "Title", card, {340, 60, 600, 80}, "OUT OF FUEL", 60,
                                       engine::TextAlign::Center, ui::palette::Accent);
    auto* pop = title->gameObject().AddComponent<engine::Animation>();
    pop->clipName = "game_over_pop";
    pop->hiddenWhenIdle = false;
    auto* animator = screen->AddComponent<engine::Animator>();
    animator->Bind("PlayAnim", pop);
    menu->gameOverScreenAnimator = animator;

    auto row = [&](const char* name, const char* label, float y, engine::Color color) {
        ui::MakeText(e, std::string(name) + "Label", card, {380, y, 280, 50}, label, 30, engine::TextAlign::Left,
                     ui::palette::Muted);
        return ui::MakeText(e, name, card, {660, y, 240, 50}, "0", 36, engine::TextAlign::Right, color);
    };
    menu->endScore = row("endScore", "SCORE", 170, engine::Color::White());
    menu->bestScore = row("bestScore", "BEST", 230, ui::palette::Accent);
    menu->money = row("money", "MONEY", 290, ui::palette::Gold);

    engine::GameObject* doubleOffer = ui::MakePanel(e, "DoubleOffer", card);
    ui::MakeText(e, "doublePriceLabel", doubleOffer, {380, 370, 280, 50}, "WATCH AD FOR", 26, engine::TextAlign::Left,
                 ui::palette::Muted);
    menu->doublePrice = ui::MakeText(e, "doublePrice", doubleOffer, {660, 370, 240, 50}, "0", 36,
                                     engine::TextAlign::Right, ui::palette::Gold);
    p.Button("Button_Chasing_DoubleRevenue", doubleOffer, {380, 450, 250, 90}, "x2",
                                            &PlaySceneMenuManager::Button_Chasing_DoubleRevenue, ui::palette::Go, 34);
    engine::Button* endButton = p.Button("Button_Chasing_EndMainMenu", card, {650, 450, 250, 90}, "TAKE",
                                         &PlaySceneMenuManager::Button_Chasing_EndMainMenu);

    engine::GameObject* success = ui::MakePanel(e, "add_DoubleRevenue_Succeed", screen, false);
    menu->add_DoubleRevenue_Succeed = success;
    ui::MakeImage(e, "Backdrop", success, {340, 200, 600, 320}, ui::palette::Backdrop);
    ui::MakeText(e, "Title", success, {340, 220, 600, 60}, "REVENUE DOUBLED", 40, engine::TextAlign::Center,
                 ui::palette::Accent);
    ui::MakeImage(e, "CoinIcon", success, {520, 300, 48, 48}, ui::palette::Gold, "coin");
    menu->doubleRevenue_succeed_money = ui::MakeText(e, "doubleRevenue_succeed_money", success, {580, 296, 200, 56},
                                                     "0", 44, engine::TextAlign::Left, ui::palette::Gold);
    p.Button("Button_DoubleAddSucced_Ok", success, {520, 400, 240, 80}, "OK",
             &PlaySceneMenuManager::Button_DoubleAddSucced_Ok, ui::palette::Go);

    // Once paid out, the offer and the single-revenue button give way to the panel.
    auto* ads = menu->gameObject().AddComponent<AdControlChasing>();
    ads->disableWhenActive = {doubleOffer, &endButton->gameObject()};
}

}  // namespace fuelrun::play_scene

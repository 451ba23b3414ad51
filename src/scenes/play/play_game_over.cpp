// The chase's game-over screen: a big title over the frozen, dimmed city and a card
// with what the chase came to (time, distance, pickups, top speed, highest heat) on
// the left, and on the right the score, the best score (marked when this chase beat
// it), the balance, the revenue and the doubled revenue on offer behind a rewarded
// advert; DRIVE AGAIN under the chase's figures. After a watched advert the success
// panel takes the card's place.
#include "ads/ad_control_chasing.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/anim/animator.h"
#include "engine/ui/coin_and_amount.h"
#include "scenes/play/play_builders.h"
#include "scenes/ui_builder.h"

namespace fuelrun::play_scene {
namespace {
constexpr engine::UiRect kCard{170, 164, 940, 420};
constexpr engine::UiRect kSuccessCard{390, 164, 500, 420};
constexpr engine::Color kCardColor = engine::Color::Rgb(24, 28, 38, 0.97f);
constexpr float kLeft = 620, kRight = 1080;      // the card's money column
constexpr float kRunLeft = 200, kRunRight = 560;  // the chase's figures
}  // namespace

void BuildGameOverScreen(PlayContext& p) {
    engine::Engine& e = p.engine;
    PlaySceneMenuManager* menu = p.menu;
    engine::GameObject* screen = ui::MakePanel(e, "canvasGameOver", p.canvas, false);
    menu->canvasGameOver = screen;
    ui::MakeImage(e, "Backdrop", screen, {0, 0, engine::kCanvasWidth, engine::kCanvasHeight},
                  engine::Color::Rgb(8, 10, 16, 0.82f));

    engine::Text* title = ui::MakeText(e, "Title", screen, {240, 40, 800, 110}, "OUT OF FUEL", 84,
                                       engine::TextAlign::Center, engine::Color::Rgb(255, 196, 64));
    title->outline = 5;
    auto* pop = title->gameObject().AddComponent<engine::Animation>();
    pop->clipName = "game_over_pop";
    pop->hiddenWhenIdle = false;
    pop->unscaledTime = true;  // the screen freezes game time
    auto* animator = screen->AddComponent<engine::Animator>();
    animator->Bind("PlayAnim", pop);
    menu->gameOverScreenAnimator = animator;

    engine::GameObject* card = ui::MakePanel(e, "GameOverCard", screen);
    ui::MakeImage(e, "CardBack", card, kCard, kCardColor);
    auto row = [&](const char* name, const char* label, float y, engine::Color color) {
        ui::MakeText(e, std::string(name) + "Label", card, {kLeft, y, 150, 50}, label, 26, engine::TextAlign::Left,
                     ui::palette::Muted);
        return ui::MakeText(e, name, card, {kRight - 160, y, 160, 50}, "0", 38, engine::TextAlign::Right, color);
    };
    auto figure = [&](const char* name, const char* label, float y) {
        ui::MakeText(e, std::string(name) + "Label", card, {kRunLeft, y, 170, 46}, label, 24, engine::TextAlign::Left,
                     ui::palette::Muted);
        return ui::MakeText(e, name, card, {kRunRight - 180, y, 180, 46}, "0", 32, engine::TextAlign::Right,
                            engine::Color::White());
    };
    menu->timeSurvived = figure("timeSurvived", "TIME", 182);
    menu->distanceDriven = figure("distanceDriven", "DISTANCE", 232);
    menu->pickupsTaken = figure("pickupsTaken", "PICKUPS", 282);
    menu->topSpeed = figure("topSpeed", "TOP SPEED", 332);
    menu->highestHeat = figure("highestHeat", "TOP HEAT", 382);
    ui::MakeImage(e, "ColumnDivider", card, {590, 182, 2, 382}, engine::Color::Rgb(255, 255, 255, 0.15f));
    p.Button("Button_Chasing_DriveAgain", card, {kRunLeft, 482, kRunRight - kRunLeft, 84}, "DRIVE AGAIN",
             &PlaySceneMenuManager::Button_Chasing_DriveAgain, ui::palette::Accent, 32);
    menu->endScore = row("endScore", "SCORE", 182, engine::Color::White());
    menu->bestScore = row("bestScore", "BEST", 236, ui::palette::Accent);
    engine::GameObject* mark = ui::MakePanel(e, "NewBestMark", card, false);
    // Between the label and the value, overlapping neither.
    ui::MakeImage(e, "NewBestBack", mark, {kLeft + 154, 245, 124, 32}, ui::palette::Go);
    ui::MakeText(e, "NewBestText", mark, {kLeft + 154, 245, 124, 32}, "NEW BEST", 19);
    menu->newBestMark = mark;
    menu->money = row("money", "BALANCE", 290, ui::palette::Gold);
    ui::MakeImage(e, "Divider", card, {kLeft, 350, kRight - kLeft, 2}, engine::Color::Rgb(255, 255, 255, 0.15f));
    menu->revenue = row("revenue", "REVENUE", 362, ui::palette::Gold);

    engine::GameObject* doubleOffer = ui::MakePanel(e, "DoubleOffer", card);
    ui::MakeText(e, "doublePriceLabel", doubleOffer, {kLeft, 414, 240, 50}, "WITH AN AD x2", 26,
                 engine::TextAlign::Left, ui::palette::Muted);
    menu->doublePrice = ui::MakeText(e, "doublePrice", doubleOffer, {kRight - 160, 414, 160, 50}, "0", 38,
                                     engine::TextAlign::Right, ui::palette::Gold);
    menu->doubleRevenueButton = p.Button("Button_Chasing_DoubleRevenue", doubleOffer, {kLeft, 482, 210, 84}, "x2",
                                         &PlaySceneMenuManager::Button_Chasing_DoubleRevenue, ui::palette::Go, 34);
    p.Button("Button_Chasing_EndMainMenu", card, {kRight - 210, 482, 210, 84}, "TAKE",
             &PlaySceneMenuManager::Button_Chasing_EndMainMenu);

    engine::GameObject* success = ui::MakePanel(e, "add_DoubleRevenue_Succeed", screen, false);
    menu->add_DoubleRevenue_Succeed = success;
    ui::MakeImage(e, "CardBack", success, kSuccessCard, kCardColor);
    ui::MakeText(e, "Title", success, {kLeft, 200, kRight - kLeft, 60}, "REVENUE DOUBLED", 40,
                 engine::TextAlign::Center, ui::palette::Accent);
    engine::Image* coin = ui::MakeImage(e, "CoinIcon", success, {500, 300, 64, 64}, ui::palette::Gold, "coin");
    menu->doubleRevenue_succeed_money = ui::MakeText(e, "doubleRevenue_succeed_money", success, {576, 290, 230, 84},
                                                     "0", 60, engine::TextAlign::Left, ui::palette::Gold);
    // The coin and the amount centred together on the card, whatever the amount.
    auto* pair = success->AddComponent<engine::CoinAndAmount>();
    pair->coin = coin;
    pair->amount = menu->doubleRevenue_succeed_money;
    pair->centreX = kCard.x + kCard.width / 2;
    p.Button("Button_DoubleAddSucced_Ok", success, {520, 470, 240, 84}, "OK",
             &PlaySceneMenuManager::Button_DoubleAddSucced_Ok, ui::palette::Go, 34);

    // Once paid out, the success panel takes the card's place.
    auto* ads = menu->gameObject().AddComponent<AdControlChasing>();
    ads->disableWhenActive = {card};
}

}  // namespace fuelrun::play_scene

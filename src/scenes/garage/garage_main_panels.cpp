// The garage's main screen: money display, the main buttons, the car's stats and the
// locked-car view; and the two message panels (not enough money, advert reward).
#include <cctype>

#include "garage/car_color_manager.h"
#include "garage/car_stats_readout.h"
#include "garage/garage_looks.h"
#include "garage/purchase_celebration.h"
#include "garage/purchase_confirmation.h"
#include "garage/stat_readout.h"
#include "garage/price_tag.h"
#include "platform/device.h"
#include "profile/save_import.h"
#include "scenes/garage/garage_builders.h"
#include "scenes/ui_builder.h"

namespace fuelrun::garage_scene {
namespace {
using engine::TextAlign;
using M = MainMenuManager;
namespace pal = ui::palette;

std::string UpperCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The coin, the amount and their backdrop share one parent, so anchoring that parent to the top
// right keeps them together, and the menu can show or hide them as one.
void BuildMoneyDisplay(GarageContext& g) {
    engine::Engine& e = g.engine;
    engine::GameObject* coin = ui::Anchor(ui::MakePanel(e, "panelCoin", g.canvas), engine::kTopRight);
    ui::MakeImage(e, "panelCoin_Background", coin, {960, 20, 296, 84}, pal::Backdrop);
    ui::MakeImage(e, "panelCoin_Coin", coin, {974, 30, 64, 64}, engine::Color::White(), "coin");
    g.menu->text_Money = ui::MakeText(e, "text_Money", coin, {1046, 30, 194, 64}, "0", 38, TextAlign::Right);
    g.menu->text_Money->countsUp = true;  // purchases and rewards count to the new balance
    g.menu->panelCoin = coin;
}

void BuildCarStats(GarageContext& g) {
    engine::Engine& e = g.engine;
    // Top left, under the small buttons: clear of the car on the turntable and of the
    // upgrade shop on the right.
    engine::GameObject* stats = ui::Anchor(ui::MakePanel(e, "panelCarStats", g.canvas), engine::kTopLeft);
    ui::MakeImage(e, "panelCarStats_Background", stats, {24, 120, 320, 316}, pal::Backdrop);
    auto* readout = stats->AddComponent<CarStatsReadout>();
    struct Bar {
        const char* label;
        const char* name;
        engine::Slider* ChangeCarMenu::*field;
    };
    const Bar bars[] = {
        {"TOP SPEED", "sliderSpeed", &ChangeCarMenu::sliderSpeed},
        {"ACCELERATION", "sliderAcc", &ChangeCarMenu::sliderAcc},
        {"HANDLING", "sliderHandling", &ChangeCarMenu::sliderHandling},
        {"FUEL TANK", "sliderFuel", &ChangeCarMenu::sliderFuel},
    };
    float y = 128;
    for (int i = 0; i < 4; ++i) {
        const Bar& bar = bars[i];
        ui::MakeText(e, std::string(bar.name) + "_Label", stats, {40, y, 170, 28}, bar.label, 20, TextAlign::Left,
                     pal::Muted);
        readout->values[i] =
            ui::MakeText(e, std::string(bar.name) + "_Value", stats, {210, y, 118, 28}, "", 22, TextAlign::Right);
        engine::Slider* s =
            ui::MakeSlider(e, bar.name, stats, {40, y + 30, 288, 12}, 0, StatBarMax(static_cast<Stat>(i)));
        s->interactable = false;  // a read-out, not a control
        s->bar = true;
        g.showcase->*bar.field = s;
        readout->lines[i] = ui::MakeText(e, std::string(bar.name) + "_Line", stats, {40, y + 44, 288, 20}, "", 15,
                                         TextAlign::Left, CarStatsReadout::kMeaning);
        y += 66;
    }
    auto mark = [&](const char* name, float x, const char* label) {
        engine::GameObject* o = ui::MakePanel(e, name, stats);
        ui::MakeImage(e, std::string(name) + "_Badge", o, {x, 398, 136, 26}, pal::Accent);
        ui::MakeText(e, std::string(name) + "_Text", o, {x, 398, 136, 26}, label, 18, TextAlign::Center,
                     engine::Color::Black());
        return o;
    };
    g.showcase->imageTurbo = mark("imageTurbo", 40, "TURBO");
    g.showcase->imageNos = mark("imageNos", 192, "NITRO");
    g.menu->panelCarStats = stats;
}

// The shown car's name and its place in the showcase, top centre over the car.
void BuildNamePlate(GarageContext& g, engine::GameObject* main) {
    engine::Engine& e = g.engine;
    engine::GameObject* plate = ui::Anchor(ui::MakePanel(e, "CarNamePlate", main), engine::kTop);
    ui::MakeImage(e, "CarNamePlate_Background", plate, {520, 20, 420, 84}, pal::Backdrop);
    // Both texts start empty; the showcase holds the pointers and supplies the name and the place.
    g.showcase->carName = ui::MakeText(e, "CarName", plate, {530, 22, 400, 50}, "", 40, TextAlign::Center);
    g.showcase->carPlace = ui::MakeText(e, "CarPlace", plate, {530, 70, 400, 30}, "", 22, TextAlign::Center, pal::Muted);
}

void BuildMainButtons(GarageContext& g) {
    engine::Engine& e = g.engine;
    M* menu = g.menu;
    menu->mainPanelFooter = ui::Anchor(ui::MakePanel(e, "mainPanelFooter", g.canvas), engine::kBottom);
    ui::MakeImage(e, "mainPanelFooter_Strip", menu->mainPanelFooter, {0, 516, 1280, kBannerTop - 516}, pal::Backdrop, {});

    engine::GameObject* main = ui::MakePanel(e, "panelMain", g.canvas);
    menu->panelMain = main;
    // The small buttons go to the top corners, the car's own row stays under the car.
    engine::GameObject* corner = ui::Anchor(ui::MakePanel(e, "panelMain_TopLeft", main), engine::kTopLeft);
    g.Button("ButtonClick_PanelMain_Settings", corner, {24, 20, 180, 84}, "SETTINGS", &M::ButtonClick_PanelMain_Settings,
             pal::Button, 24);
    g.Button("Button_PanelMain_RateHeart", corner, {220, 20, 150, 84}, "RATE US", &M::Button_PanelMain_RateHeart,
             pal::Button, 24);
    // Where quitting would leave a dead page (the browser), there is no EXIT.
    if (platform::Device::CanQuit())
        g.Button("Button_PanelMain_Exit", corner, {386, 20, 120, 84}, "EXIT", &M::Button_PanelMain_Exit, pal::Button, 24);
    ui::Anchor(g.Button("Button_PanelMain_WatchAd", main, {1016, 118, 240, 84}, "WATCH AD +2500",
                        &M::Button_PanelMain_WatchAd, pal::Go, 22),
               engine::kTopRight);
    engine::GameObject* row = ui::Anchor(ui::MakePanel(e, "panelMain_Row", main), engine::kBottom);

    ChangeCarMenu* showcase = g.showcase;
    g.Button("PrevCar", row, {196, 528, 110, 92}, "<", [showcase] { showcase->PrevCar(); }, pal::Button, 64);
    g.Button("NextCar", row, {1030, 528, 110, 92}, ">", [showcase] { showcase->NextCar(); }, pal::Button, 64);

    BuildNamePlate(g, main);
    // The locked-car view under the name: the lock, the price and what is still
    // missing; the buy button takes the drive button's place.
    engine::GameObject* locked = ui::Anchor(ui::MakePanel(e, "carNotOwned", main), engine::kTop);
    ui::MakeImage(e, "carNotOwned_Background", locked, {480, 112, 500, 96}, pal::Backdrop);
    ui::MakeImage(e, "carNotOwned_Lock", locked, {500, 122, 36, 36}, engine::Color::White(), "lock");
    ui::MakeText(e, "carNotOwned_Title", locked, {544, 116, 190, 48}, "LOCKED", 32, TextAlign::Left, pal::Accent);
    ui::MakeImage(e, "carNotOwned_Coin", locked, {750, 122, 36, 36}, engine::Color::White(), "coin");
    menu->text_lockedCarValue = ui::MakeText(e, "text_lockedCarValue", locked, {794, 116, 170, 48}, "0", 32,
                                             TextAlign::Left);
    engine::Text* carMissing = ui::MakeText(e, "carNotOwned_Missing", locked, {500, 166, 460, 34}, "", 22,
                                            TextAlign::Center, pal::Short);
    menu->carNotOwned = locked;

    menu->button_MainMenu_upgradeCar = &g.Button("Button_PanelMain_UpgradeCar", row, {322, 528, 200, 92}, "UPGRADE",
                                                 &M::Button_PanelMain_UpgradeCar)
                                            ->gameObject();
    menu->button_MainMenu_customizeCar = &g.Button("Button_PanelMain_Customizecolor", row, {538, 528, 200, 92},
                                                   "PAINT", &M::Button_PanelMain_Customizecolor)
                                              ->gameObject();
    menu->button_MainMenu_drive =
        &g.Button("Button_PanelMain_Drive", row, {754, 528, 260, 92}, "DRIVE", &M::Button_PanelMain_Drive, pal::Go, 36)
             ->gameObject();
    PurchaseConfirmation* confirm = g.confirm;
    PurchaseCelebration* celebrate = g.celebrate;
    engine::Button* buy = g.Button("Button_PanelMain_BuyCar", row, {754, 528, 260, 92}, "BUY", [menu, confirm,
                                                                                                 celebrate] {
        auto selected = CarColorManager::SelectedCar();
        const std::string name = selected ? UpperCase(selected->car->look.displayName) : "THIS CAR";
        auto purchase = [menu] { menu->Button_PanelMain_BuyCar(); };
        auto bought = [celebrate, name] {
            if (celebrate) celebrate->Celebrate(name + " IS YOURS!");
        };
        if (confirm) confirm->Request(name, menu->carCost, purchase, bought);
        else purchase();
    }, pal::Accent, 36);
    menu->button_BuyLockedCar = &buy->gameObject();
    auto* tag = buy->gameObject().AddComponent<PriceTag>();
    tag->button = buy;
    tag->missing = carMissing;
    tag->affordable = pal::Accent;
    tag->price = [menu]() -> std::optional<std::int32_t> { return menu->carCost; };
}

// A message over a dimmed garage with one OK button.
engine::GameObject* MessagePanel(GarageContext& g, const std::string& name, const std::string& title,
                                 const std::string& message, const std::string& okName, void (M::*ok)()) {
    engine::Engine& e = g.engine;
    engine::GameObject* panel = ui::MakePanel(e, name, g.canvas, false);
    ui::MakeImage(e, name + "_Dim", panel, {0, 0, 1280, 720}, pal::Dim, {});
    ui::MakeImage(e, name + "_Box", panel, {340, 190, 600, 340}, pal::Backdrop);
    ui::MakeText(e, name + "_Title", panel, {340, 214, 600, 64}, title, 40, TextAlign::Center, pal::Accent);
    ui::MakeText(e, name + "_Message", panel, {370, 290, 540, 100}, message, 28);
    g.Button(okName, panel, {540, 420, 200, 84}, "OK", ok, pal::Go, 32);
    return panel;
}
// "Buy COURIER for 35 000?" with yes and no, over a dimmed garage.
void BuildConfirmPanel(GarageContext& g) {
    engine::Engine& e = g.engine;
    PurchaseConfirmation* confirm = g.confirm;
    if (!confirm) return;
    engine::GameObject* panel = ui::MakePanel(e, "panelConfirmPurchase", g.canvas, false);
    ui::MakeImage(e, "panelConfirmPurchase_Dim", panel, {0, 0, 1280, 720}, pal::Dim, {});
    ui::MakeImage(e, "panelConfirmPurchase_Box", panel, {300, 200, 680, 320}, pal::Backdrop);
    ui::MakeImage(e, "panelConfirmPurchase_Coin", panel, {608, 218, 64, 64}, engine::Color::White(), "coin");
    confirm->question =
        ui::MakeText(e, "panelConfirmPurchase_Question", panel, {320, 292, 640, 100}, "", 34, TextAlign::Center);
    g.Button("Button_ConfirmPurchase_No", panel, {380, 414, 240, 84}, "NO", [confirm] {
        confirm->Button_ConfirmPurchase_No();
    }, pal::Button, 32);
    g.Button("Button_ConfirmPurchase_Yes", panel, {660, 414, 240, 84}, "YES, BUY", [confirm] {
        confirm->Button_ConfirmPurchase_Yes();
    }, pal::Go, 32);
    confirm->panelConfirmPurchase = panel;
}

// The line naming what was just bought, at the top in the name plate's place.
void BuildPurchaseToast(GarageContext& g) {
    if (!g.celebrate) return;
    engine::Engine& e = g.engine;
    engine::GameObject* toast = ui::Anchor(ui::MakePanel(e, "PurchaseToast", g.canvas, false), engine::kTop);
    // Between the upgrade shop's title on the left and the money on the right.
    ui::MakeImage(e, "PurchaseToast_Back", toast, {476, 20, 468, 84}, pal::Go);
    g.celebrate->toast = ui::MakeText(e, "PurchaseToast_Text", toast, {486, 26, 448, 72}, "", 28, TextAlign::Center);
    // The text's object is the toast's: showing the text shows its backdrop too.
    g.celebrate->toastObject = toast;
    g.celebrate->bars = {g.showcase->sliderSpeed, g.showcase->sliderAcc, g.showcase->sliderHandling,
                         g.showcase->sliderFuel};
}
}  // namespace

void BuildMainPanels(GarageContext& g) {
    BuildMainButtons(g);
    BuildCarStats(g);
    BuildMoneyDisplay(g);
    BuildPurchaseToast(g);
}

void BuildMessagePanels(GarageContext& g) {
    engine::GameObject* short_ =
        MessagePanel(g, "panelDontHaveEnoughMoney", "NOT ENOUGH MONEY", NotEnoughMoneyMessage::TextFor(0),
                     "Button_Panel_DontHaveEnoughMoney_OK", &M::Button_Panel_DontHaveEnoughMoney_OK);
    short_->AddComponent<NotEnoughMoneyMessage>()->message =
        short_->FindChild("panelDontHaveEnoughMoney_Message")->GetComponent<engine::Text>();
    g.menu->panelDontHaveEnoughMoney = short_;
    BuildConfirmPanel(g);
    g.menu->panelRewardOk = MessagePanel(g, "panelRewardOk", "REWARD EARNED", "Thanks for watching! +2500 is yours.",
                                         "Button_Panel_RewardOk_OK", &M::Button_Panel_RewardOk_OK);
    g.menu->panelImportRefused =
        MessagePanel(g, "panelImportRefused", "IMPORT SAVE", std::string(kNotASaveMessage) + ". Your game is as it was.",
                     "Button_Panel_ImportRefused_OK", &M::Button_Panel_ImportRefused_OK);
    g.menu->panelRewardOk->AddComponent<RewardBalancePreview>();
}

}  // namespace fuelrun::garage_scene

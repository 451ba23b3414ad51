// The police chase: the chase manager with its labels and score, eight glowing fuel
// pickups spread over the city, the pursuit zone that rides on the player's car, the
// police car with its contact rules, and traffic for it to weave through.
#include "chase/chase_fuel_rates.h"
#include "chase/chasing_fuel_manage.h"
#include "chase/chasing_mode_manager.h"
#include "chase/gas_loot.h"
#include "chase/police_collide_manager.h"
#include "chase/police_dispatch.h"
#include "chase/police_indicator.h"
#include "drive/mm_icon.h"
#include "drive/pickup_hover.h"
#include "drive/pickup_sparkle.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "chase/chase_music.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/play/landmarks.h"
#include "scenes/play/play_world.h"
#include "scenes/play/police_car.h"
#include "scenes/play/traffic_builder.h"
#include "scenes/play/world_layout.h"
#include "scenes/ui_builder.h"
#include "shell/game_sounds.h"

namespace fuelrun {
namespace {
using namespace play_world;

constexpr int kPickupCount = 8;

engine::Animation* Animate(engine::Text* label, const char* clip, float length, bool hiddenWhenIdle) {
    auto* anim = label->gameObject().AddComponent<engine::Animation>();
    anim->clipName = clip;
    anim->length = length;
    anim->hiddenWhenIdle = hiddenWhenIdle;
    return anim;
}

// The pay label holds the amount between two money marks; on screen it reads as a
// gain, "+250".
std::string AsGain(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != '$') digits += c;
    return digits.empty() ? digits : "+" + digits;
}

// The count-in and the warnings: big outlined words in the band between the top
// read-outs and the car, where no control is.
void BuildChaseHud(engine::Engine& e, engine::GameObject* hud, ChasingModeManager* chase) {
    chase->readyText = ui::MakeText(e, "ReadyText", hud, {290, 195, 700, 130}, "READY", 96, engine::TextAlign::Center,
                                    ui::palette::Gold);
    chase->goText = ui::MakeText(e, "GoText", hud, {290, 195, 700, 130}, "GO!", 120, engine::TextAlign::Center,
                                 engine::Color::Rgb(110, 255, 120));
    chase->hurryUpText = ui::MakeText(e, "HurryUpText", hud, {240, 214, 800, 80}, "HURRY UP! LOW FUEL", 56,
                                      engine::TextAlign::Center, engine::Color::Rgb(255, 96, 64));
    chase->readyText->outline = 5;
    chase->goText->outline = 6;
    chase->hurryUpText->outline = 4;
    chase->readyAnim = Animate(chase->readyText, "ready", 1.0f, true);
    chase->goAnim = Animate(chase->goText, "go", 1.2f, true);
    chase->hurryUpAnim = Animate(chase->hurryUpText, "hurry_up", 1.6f, true);

    ui::MakeImage(e, "ChaseScoreBack", hud, {1020, 112, 240, 72}, ui::palette::Dim);
    ui::MakeText(e, "ChaseScoreLabel", hud, {1034, 112, 84, 72}, "SCORE", 20, engine::TextAlign::Left,
                 ui::palette::Muted);
    chase->moneyText = ui::MakeText(e, "ChaseScore", hud, {1118, 112, 130, 72}, "0", 40, engine::TextAlign::Right,
                                    ui::palette::Gold);
    chase->moneyText->countsUp = true;
    chase->moneyText->gameObject().SetActive(false);  // shown when the chase starts
    chase->moneyAddText = ui::MakeText(e, "ChaseScoreAdd", hud, {1118, 188, 130, 44}, "", 34,
                                       engine::TextAlign::Right, engine::Color::Rgb(110, 255, 120));
    chase->moneyAddText->outline = 3;
    chase->moneyAddText->shownAs = AsGain;
    chase->moneyScoreTrigger = hud->AddComponent<engine::Animator>();
    chase->moneyScoreTrigger->Bind("AddPoint", Animate(chase->moneyAddText, "add_point", 0.9f, true));
}

engine::GameObject* BuildPickup(engine::Engine& e, engine::GameObject* group, int id, engine::Vec3 at,
                                const engine::MaterialRef& glow, const engine::MaterialRef& beamGlow) {
    engine::GameObject* loot = MakeTriggerZone(e, "GasLoot_" + std::to_string(id), group, at, {4, 3, 4});
    auto* pickup = loot->AddComponent<GasLoot>();
    pickup->id = id;
    pickup->objectTag = kPlayerTag;
    pickup->parent = loot;

    // A glowing jerry can, turning and bobbing, under a pale column of light that
    // shows over the roofs where it stands.
    engine::GameObject* can = landmarks::Place(e, loot, "FuelCan", landmarks::FuelCan(), glow);
    can->transform().localPosition = {0, 1.3f, 0};
    can->transform().localScale = {1.4f, 1.4f, 1.4f};
    can->AddComponent<PickupHover>();
    can->AddComponent<PickupSparkle>();
    engine::GameObject* beacon = e.CreateObject("Beacon", loot);
    beacon->transform().localPosition = {0, 12, 0};
    beacon->transform().localRotation = engine::Quat::Euler(0, 0, 90);  // the cylinder's axis upright
    beacon->transform().localScale = {24, 0.6f, 0.6f};
    auto* beam = beacon->AddComponent<engine::MeshRenderer>();
    beam->mesh.shape = engine::MeshShape::Cylinder;
    beam->material = beamGlow;
    beam->castShadows = false;

    engine::GameObject* icon = e.CreateObject("GasLootIcon", loot);
    icon->SetLayer(kMinimapLayer);
    icon->transform().localPosition = {0, 40, 0};
    // A point the minimap's can marker reads; the map draws it.
    icon->AddComponent<MMIcon>()->MinimapSize = kMinimapSize;  // the minimap camera is linked later

    loot->SetActive(false);  // the chase shows one pickup at a time
    return loot;
}

// The badge, arrow and distance that show where the police are when out of sight.
void BuildPoliceIndicator(engine::Engine& e, engine::GameObject* hud) {
    engine::GameObject* indicator = ui::MakePanel(e, "PoliceIndicator", hud, false);
    auto* pointer = hud->AddComponent<PoliceIndicator>();
    pointer->police = e.FindAny(kPoliceCarName);
    pointer->indicator = indicator;
    pointer->badge = ui::MakeImage(e, "PoliceIndicatorBadge", indicator, {0, 0, 56, 56}, engine::Color::White(),
                                   "police");
    pointer->arrow = ui::MakeImage(e, "PoliceIndicatorArrow", indicator, {0, 0, 30, 30},
                                   engine::Color::Rgb(255, 70, 70), "map_arrow");
    pointer->distanceText = ui::MakeText(e, "PoliceDistance", indicator, {0, 0, 110, 32}, "", 24);
    pointer->distanceText->outline = 3;
}

// The heat beside the view button under the minimap, a star a level, and the word
// that the police have lost or found the player, just over the car.
void BuildHeatHud(engine::Engine& e, engine::GameObject* hud, PoliceDispatch* dispatch) {
    engine::GameObject* heat = ui::MakePanel(e, "ChaseHeat", hud);
    ui::MakeImage(e, "ChaseHeatBack", heat, {108, 340, 176, 72}, ui::palette::Dim);
    ui::MakeText(e, "ChaseHeatLabel", heat, {118, 342, 156, 26}, "HEAT", 20, engine::TextAlign::Left,
                 ui::palette::Muted);
    for (int i = 0; i < ChaseHeat::kTopLevel; ++i)
        dispatch->heatStars.push_back(ui::MakeImage(e, "ChaseHeatStar_" + std::to_string(i + 1), heat,
                                                    {116 + 32.0f * i, 372, 28, 28}, dispatch->starDim, "star"));
    // Below the low-fuel warning's band, which can show at the same time.
    dispatch->noticeText = ui::MakeText(e, "ChaseNotice", hud, {390, 296, 500, 52}, "", 42, engine::TextAlign::Center,
                                        engine::Color::Rgb(120, 220, 255));
    dispatch->noticeText->outline = 4;
    dispatch->noticeText->gameObject().SetActive(false);
}

// Striped barriers parked across the road; the dispatch sizes and places them.
engine::GameObject* BuildRoadblock(engine::Engine& e, engine::GameObject* group) {
    engine::GameObject* block = e.CreateObject("Roadblock", group);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* piece = MakeProp(e, "RoadblockBarrier_" + std::to_string(i), block, {0, 0.55f, 0},
                                             {1, 1.1f, 0.8f}, engine::Color::Rgb(230, 60, 40),
                                             engine::Color::Rgb(90, 10, 0));
        piece->AddComponent<engine::BoxCollider>();
    }
    block->SetActive(false);
    return block;
}

void BuildPursuitZone(engine::Engine& e, engine::GameObject* group, engine::GameObject* warning) {
    engine::GameObject* zone = e.CreateObject("PursuitZone", group);
    zone->SetLayer(kPursuitZoneLayer);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // Wide enough for a police car alongside in the next lane, long enough for one
    // tailing close (under 10 m) or pushing in; one keeping its distance behind a car
    // on the move (13 m) waits just outside.
    box->size = {14, 3, 20};
    box->center = {0, 1.5f, 0};
    auto* fuel = zone->AddComponent<ChasingFuelManage>();
    fuel->normalRate = kNormalFuelRate;
    fuel->chasingRate = kChasingFuelRate;
    fuel->chasingDamageUi = warning;
    // Only the police reach the zone: traffic and the world pass it by.
    if (auto* physics = engine::PhysicsWorld::Of(e))
        for (int layer = 0; layer < engine::kMaxLayers; ++layer)
            physics->SetLayerCollision(kPursuitZoneLayer, layer, layer == kPoliceLayer);
}
}  // namespace

void BuildChasingModeGroup(engine::Engine& engine, engine::GameObject* group) {
    Pose start = StartPose();
    engine::GameObject* managerObject = engine.CreateObject("ChasingModeManager", group);
    auto* voice = managerObject->AddComponent<engine::AudioSource>();
    voice->outputAudioMixerGroup = &engine.audio().mixer().sfx();
    auto* chase = managerObject->AddComponent<ChasingModeManager>();
    chase->asource = voice;
    chase->scoreAudio = sounds::Pickup;
    chase->readyAudio = sounds::Ready;
    chase->goAudio = sounds::Go;
    chase->hurrUpAudio = sounds::HurryUp;
    engine.CreateObject("PoliceCollideManager", group)->AddComponent<PoliceCollideManager>();

    engine::GameObject* hud = ui::MakePanel(engine, "ChaseHud", group);
    BuildChaseHud(engine, hud, chase);
    engine::GameObject* warning = ui::MakePanel(engine, "ChasingDamageUi", hud, false);
    ui::MakeImage(engine, "ChasingDamageBack", warning, {340, 144, 600, 56}, engine::Color::Rgb(150, 20, 20, 0.85f));
    ui::MakeText(engine, "ChasingDamageText", warning, {350, 148, 580, 48}, "POLICE ON YOUR TAIL - FUEL DRAINS FAST",
                 24);

    engine::GameObject* musicObject = engine.CreateObject("ChaseMusic", group);
    auto* layer = musicObject->AddComponent<engine::AudioSource>();
    layer->clip = sounds::ChaseMusic;
    layer->loop = true;
    layer->outputAudioMixerGroup = &engine.audio().mixer().music();
    auto* music = musicObject->AddComponent<ChaseMusic>();
    music->layer = layer;
    music->pursuitWarning = warning;

    auto glow = engine::MakeMaterial("GasLootGlow", engine::Color::Rgb(60, 230, 90), 0, 0.7f,
                                     engine::Color::Rgb(40, 200, 70));
    auto beamGlow = engine::MakeMaterial("GasLootBeam", engine::Color::Rgb(120, 255, 150, 0.28f), 0, 0,
                                         engine::Color::Rgb(40, 160, 60));
    auto places = SpreadOverCity(engine, kPickupCount);
    for (int i = 0; i < static_cast<int>(places.size()); ++i)
        chase->gasLoots.push_back(BuildPickup(engine, group, i, places[i], glow, beamGlow));

    engine::GameObject* follow = engine.CreateObject("PoliceFollow", group);
    chase->policeFollowCol = follow;
    engine::GameObject* dispatchObject = engine.CreateObject("PoliceDispatch", group);
    auto* dispatch = dispatchObject->AddComponent<PoliceDispatch>();
    dispatch->policeFollow = follow;
    // The first police car waits behind the start; the others are called in as the
    // heat rises, wherever the player is not looking.
    for (int i = 0; i < kPoliceCars; ++i) {
        engine::GameObject* police = BuildPoliceCar(engine, group, follow, start.At(6.0f * i, 0, -45 - 8.0f * i),
                                                    start.rotation, PoliceCarName(i).c_str());
        dispatch->policeCars.push_back(police);
        if (i > 0) police->SetActive(false);
    }
    dispatch->roadblock = BuildRoadblock(engine, group);
    BuildHeatHud(engine, hud, dispatch);
    BuildPoliceIndicator(engine, hud);
    play_world::BuildTraffic(engine, group, 16);
    // Last: it moves itself onto the player's car as the group switches on.
    BuildPursuitZone(engine, group, warning);
}

}  // namespace fuelrun

#include "chase/police_dispatch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chase/chasing_mode_manager.h"
#include "chase/chasing_police_col_reg.h"
#include "chase/police_collide_manager.h"
#include "chase/roadblock_layout.h"
#include "drive/trigger_tag.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/time.h"
#include "platform/traffic/police_chaser.h"
#include "platform/traffic/road_network.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace fuelrun {
namespace {
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }
constexpr engine::Vec3 kEyeHeight{0, 1.2f, 0};
constexpr float kSightEvery = 0.1f;  // seconds between two looks round

bool OnDuty(const engine::GameObject* police) { return police && police->activeSelf(); }

platform::PoliceChaser* ChaserOf(engine::GameObject* police) {
    return police ? police->GetComponent<platform::PoliceChaser>() : nullptr;
}

// A car put down on a lane, still, facing along it.
void PutOnLane(engine::GameObject& car, const platform::RoadNetwork& roads, engine::Vec3 near) {
    platform::LanePosition on = roads.Nearest(near, nullptr, true);
    engine::Vec3 at;
    engine::Quat facing = car.transform().rotation();
    roads.PoseAt(on.lane, on.s, at, facing);
    car.transform().SetPosition(at + engine::Vec3{0, 0.5f, 0});
    car.transform().SetRotation(facing);
    if (auto* body = car.GetComponent<engine::Rigidbody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}
}  // namespace

void PoliceDispatch::ShowHeat() {
    for (size_t i = 0; i < heatStars.size(); ++i)
        if (heatStars[i]) heatStars[i]->color = int(i) < heat_.level() ? starLit : starDim;
}

int PoliceDispatch::policeOnDuty() const {
    return int(std::count_if(policeCars.begin(), policeCars.end(), OnDuty));
}

void PoliceDispatch::Start() {
    for (size_t i = 1; i < policeCars.size(); ++i)
        if (policeCars[i]) policeCars[i]->SetActive(false);
    SetActiveIf(roadblock, false);
    SetActiveIf(noticeText ? &noticeText->gameObject() : nullptr, false);
    ShowHeat();
}

bool PoliceDispatch::ClearLine(engine::Vec3 a, engine::Vec3 b) const {
    engine::Vec3 d = (b + kEyeHeight) - (a + kEyeHeight);
    float length = d.Length();
    if (length < 1) return true;
    // Only the built city hides a car: other cars do not.
    return !engine::Physics::SphereCast(a + kEyeHeight, 0.2f, d * (1 / length), length, nullptr, ~0, true);
}

void PoliceDispatch::Notice(const char* words) {
    if (!noticeText) return;
    noticeText->text = words;
    noticeText->gameObject().SetActive(true);
    noticeLeft_ = kNoticeSeconds;
}

void PoliceDispatch::ShowIcons() {
    for (size_t i = 0; i < policeIcons.size(); ++i) {
        bool show = started_ && i < policeCars.size() && OnDuty(policeCars[i]);
        if (policeIcons[i] && policeIcons[i]->activeSelf() != show) policeIcons[i]->SetActive(show);
    }
}

// Who sees the player, and how near the nearest is; a look round ten times a second.
void PoliceDispatch::Watch(float dt, engine::Vec3 playerAt) {
    sinceSight_ += dt;
    if (sinceSight_ >= kSightEvery) {
        sinceSight_ = 0;
        seen_ = false;
        nearest_ = std::numeric_limits<float>::max();
        for (engine::GameObject* police : policeCars) {
            if (!OnDuty(police)) continue;
            engine::Vec3 at = police->transform().position();
            float d = Distance(Flat(at), Flat(playerAt));
            nearest_ = std::min(nearest_, d);
            if (!seen_ && d < kSightRange && ClearLine(at, playerAt)) seen_ = true;
        }
    }
    switch (watch_.Step(dt, seen_, nearest_, playerAt)) {
        case BreakAwayWatch::Change::Lost:
            Notice("LOST THEM");
            for (engine::GameObject* police : policeCars)
                if (auto* chaser = ChaserOf(police)) chaser->Search(watch_.lastSeen());
            break;
        case BreakAwayWatch::Change::Spotted:
            Notice("SPOTTED");
            for (engine::GameObject* police : policeCars)
                if (auto* chaser = ChaserOf(police)) chaser->StopSearch();
            break;
        case BreakAwayWatch::Change::None: break;
    }
}

// A police car joins on a road the player cannot see from where it is, ahead of it
// by road where one can be found (to come at it), else the farthest place drawn.
void PoliceDispatch::CallIn(engine::GameObject* police, engine::Vec3 playerAt, engine::Vec3 playerForward) {
    auto* roads = gameObject().engine().FindComponent<platform::RoadNetwork>();
    if (roads && roads->laneCount() > 0) {
        engine::Vec3 best = playerAt, at;
        float bestDistance = -1;
        for (int attempt = 0; attempt < 8; ++attempt) {
            if (!roads->PlaceByRoad(playerAt, playerForward, kEnterNearest, kEnterFarthest, engine::Random::Value(), at))
                continue;
            float d = Distance(Flat(at), Flat(playerAt));
            if (!ClearLine(at, playerAt)) {
                best = at;
                break;
            }
            if (d > bestDistance) {
                bestDistance = d;
                best = at;
            }
        }
        PutOnLane(*police, *roads, best);
    }
    police->SetActive(true);
    // Switched off, a car lost its passes through the traffic: one called in is let
    // through at once, every time (its own registration a second after its first
    // start does not come if it was sent off duty within that second).
    auto* reg = police->GetComponent<ChasingPoliceColReg>();
    if (reg && !reg->polCollider) reg->polCollider = police->GetComponentInChildren<engine::BoxCollider>(true);
    if (auto* contacts = PoliceCollideManager::Instance(); contacts && reg && reg->polCollider)
        contacts->RegisterPolice(reg->polCollider, reg->pwcs);
    if (auto* chaser = ChaserOf(police); chaser && watch_.lost()) chaser->Search(watch_.lastSeen());
    sinceCall_ = 0;
}

// Cooled down while the player is lost: the farthest police car the player cannot
// see goes off duty.
void PoliceDispatch::Withdraw(engine::Vec3 playerAt) {
    engine::GameObject* farthest = nullptr;
    float far = -1;
    for (size_t i = 1; i < policeCars.size(); ++i) {
        engine::GameObject* police = policeCars[i];
        if (!OnDuty(police)) continue;
        engine::Vec3 at = police->transform().position();
        float d = Distance(Flat(at), Flat(playerAt));
        if (d > far && !ClearLine(at, playerAt)) {
            far = d;
            farthest = police;
        }
    }
    if (farthest) farthest->SetActive(false);
    sinceCall_ = 0;
}

// Barriers across the road ahead of the player, a gap left in them; the police drive
// through their own roadblock.
void PoliceDispatch::PutUpRoadblock(engine::Vec3 playerAt, engine::Vec3 playerForward) {
    sinceRoadblock_ = 0;
    auto* roads = gameObject().engine().FindComponent<platform::RoadNetwork>();
    if (!roadblock || !roads || roads->laneCount() == 0) return;
    engine::Vec3 at;
    if (!roads->PlaceByRoad(playerAt, playerForward, kRoadblockAhead, kRoadblockFarthest, engine::Random::Value(), at))
        return;
    platform::LanePosition on = roads->Nearest(at, nullptr, true);
    engine::Vec3 along;
    engine::Vec3 lanePoint = roads->PointAt(on.lane, on.s, &along);
    engine::Vec3 forward = Flat(along).Normalized(), right{forward.z, 0, -forward.x};
    // Right-hand traffic: the road's middle is a quarter of its width left of a lane.
    engine::Vec3 middle = lanePoint - right * (roadWidth * 0.25f);
    std::vector<BarrierPiece> pieces = RoadblockLayout::Across(roadWidth, engine::Random::Value());
    roadblock->transform().SetPosition(middle);
    roadblock->transform().SetRotation(engine::LookRotation(forward));
    const auto& children = roadblock->children();
    for (size_t i = 0; i < children.size(); ++i) {
        engine::GameObject* piece = children[i];
        bool used = i < pieces.size();
        piece->SetActive(used);
        if (!used) continue;
        piece->transform().localPosition = {pieces[i].across, 0.55f, 0};
        engine::Vec3 scale = piece->transform().localScale;
        piece->transform().localScale = {pieces[i].width, scale.y, scale.z};
    }
    roadblock->SetActive(true);
    std::vector<engine::Collider*> barriers;
    roadblock->GetComponentsInChildren<engine::Collider>(barriers);
    for (engine::Collider* c : barriers) {
        c->Refresh();
        for (engine::GameObject* police : policeCars) {
            if (!police) continue;
            std::vector<engine::Collider*> own;
            police->GetComponentsInChildren<engine::Collider>(own, true);
            for (engine::Collider* p : own)
                if (!p->isTrigger) engine::Physics::IgnoreCollision(*c, *p, true);
        }
    }
}

void PoliceDispatch::FixedUpdate() {
    if (!policeFollow || !policeFollow->activeInHierarchy()) return;  // the police have not set off yet
    auto* player = platform::PlayerVehicle();
    if (!player) return;
    float dt = engine::Time::fixedDeltaTime();
    engine::Vec3 playerAt = player->transform().position(), playerForward = player->transform().forward();
    if (!started_) {
        started_ = true;
        watch_.Reset(playerAt);
    }
    Watch(dt, playerAt);

    auto* chase = ChasingModeManager::Instance();
    int before = heat_.level();
    heat_.Step(dt, !watch_.lost(), watch_.lost(), chase ? chase->score : 0);
    if (heat_.level() != before) ShowHeat();

    sinceCall_ += dt;
    int onDuty = policeOnDuty();
    if (onDuty < heat_.policeWanted() && sinceCall_ >= kCallInterval) {
        for (engine::GameObject* police : policeCars)
            if (police && !police->activeSelf()) {
                CallIn(police, playerAt, playerForward);
                break;
            }
    } else if (onDuty > heat_.policeWanted() && watch_.lost() && sinceCall_ >= kCallInterval) {
        Withdraw(playerAt);
    }
    bool aggressive = heat_.level() >= kAggressiveLevel;
    for (engine::GameObject* police : policeCars)
        if (auto* chaser = ChaserOf(police)) chaser->aggressive = aggressive;

    sinceRoadblock_ += dt;
    if (roadblock && roadblock->activeSelf() &&
        Distance(Flat(roadblock->transform().position()), Flat(playerAt)) > kRoadblockFarthest * 1.5f &&
        !ClearLine(roadblock->transform().position(), playerAt))
        roadblock->SetActive(false);  // left behind, out of sight
    if (heat_.roadblocks() && !watch_.lost() && sinceRoadblock_ >= kRoadblockEvery &&
        !(roadblock && roadblock->activeSelf()))
        PutUpRoadblock(playerAt, playerForward);

    if (noticeLeft_ > 0 && (noticeLeft_ -= dt) <= 0 && noticeText) noticeText->gameObject().SetActive(false);
    ShowIcons();
}

}  // namespace fuelrun

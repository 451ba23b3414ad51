#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/time.h"
#include "platform/vehicle/player_vehicle.h"

namespace platform {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kAirDrag = 0.38f;      // N per (m/s)^2
constexpr float kDownforce = 0.9f;     // N per (m/s)^2
constexpr float kEngineBrake = 120;    // N per wheel when coasting
constexpr float kTurboBoost = 1.2f;
constexpr float kNitroBoost = 1.5f;
constexpr float kNitroTopSpeed = 1.15f;
constexpr float kNitroDrain = 0.25f;   // bottle share per second of use: empty in 4 s
constexpr float kNitroRefill = 0.05f;  // per second while not pressed: full again in 20 s
constexpr float kIdleBurn = 0.2f;      // share of the fuel rate an idling (or coasting) engine burns
constexpr float kReverseTop = 25;      // km/h
constexpr float kWheelbase = 2.6f;
const VehicleInput kNoInput{};

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Side grip of a tyre at a camber: a little negative camber keeps the loaded outer tyre
// flat on the road in a turn and grips best (about -3 degrees); more either way stands
// the tyre on its edge, and positive camber loses grip fastest. 1 at 0 degrees.
float CamberGrip(float degrees) {
    float c = std::clamp(degrees, -20.0f, 20.0f);
    float off = c + 3;
    float grip = 1 + 0.0135f - 0.0015f * off * off;
    if (c > 0) grip -= 0.008f * c;  // a tyre leaning out carries its load on the outer shoulder
    return std::max(grip, 0.4f);
}

// Spring rate (per kilogram of chassis) for a travel: at least the default, and stiff
// enough that the car's weight takes no more than half the travel, so that even the
// shortest travel keeps the body off the road.
float SpringFor(float travel, float standard) {
    float perWheelShare = 0.25f;
    return std::max(standard, kGravity * perWheelShare / (0.5f * std::max(travel, 0.02f)));
}
}  // namespace

HandlingPreset VehicleController::Preset() const {
    if (handlingOverride >= 0 && handlingOverride <= static_cast<int>(HandlingPreset::Fun))
        return static_cast<HandlingPreset>(handlingOverride);
    return VehicleSettings::Get().handling;
}

bool VehicleController::Driven(int wheel) const {
    bool front = wheel == kFrontLeft || wheel == kFrontRight;
    return driveWheels == DriveWheels::All || (front == (driveWheels == DriveWheels::Front));
}

void VehicleController::Awake() { s_->rigidbody = gameObject().GetComponent<engine::Rigidbody>(); }

void VehicleController::OnEnable() {
    if (!s_->rigidbody) s_->rigidbody = gameObject().GetComponent<engine::Rigidbody>();
}

void VehicleController::Start() {
    if (runEngineAtStart) StartEngine();
}

void VehicleController::OnDisable() { s_->body.reset(); }

void VehicleController::OnDestroy() { ForgetPlayerVehicle(this); }

void VehicleController::RemapReferences(const engine::CloneMap& map) {
    for (auto& w : wheels) w = map.Map(w);
    for (auto& m : wheelModels) m = map.Map(m);
    centerOfMass = map.Map(centerOfMass);
    bonnetView = map.Map(bonnetView);
    cockpitView = map.Map(cockpitView);
}

// ---- engine and gearbox ----

void VehicleController::StartEngine() {
    if (fuelLevel <= 0 && useFuel) return;
    s_->engineRunning = true;
}

void VehicleController::StopEngine() {
    s_->engineRunning = false;
    s_->rpm = 0;
}

void VehicleController::KillOrStartEngine() {
    if (s_->engineRunning) StopEngine();
    else StartEngine();
}

void VehicleController::GearUp() {
    if (s_->gear + 1 < int(gearRatios.size())) ++s_->gear;
}

void VehicleController::GearDown() {
    if (s_->gear > 0) --s_->gear;
}

float VehicleController::speedKmh() const { return s_->body ? s_->body->ForwardSpeed() * 3.6f : 0; }

void VehicleController::RunGearbox(float speed) {
    if (gearRatios.empty()) gearRatios = {1};
    int last = int(gearRatios.size()) - 1;
    s_->gear = std::clamp(s_->gear, 0, last);
    auto gearTop = [&](int g) { return maximumSpeed / 3.6f * gearRatios[last] / gearRatios[g]; };
    auto rpmIn = [&](int g) { return idleRpm + Clamp01(std::abs(speed) / gearTop(g)) * (maxRpm - idleRpm); };
    if (VehicleSettings::Get().automaticGear && !s_->reversing) {
        s_->shiftTimer -= engine::Time::fixedDeltaTime();
        if (s_->shiftTimer <= 0) {
            if (rpmIn(s_->gear) > 0.92f * maxRpm && s_->gear < last) {
                ++s_->gear;
                s_->shiftTimer = 0.4f;
            } else if (s_->gear > 0 && rpmIn(s_->gear - 1) < 0.8f * maxRpm) {
                --s_->gear;
                s_->shiftTimer = 0.4f;
            }
        }
    }
    if (!s_->engineRunning) {
        s_->rpm = 0;
        return;
    }
    // A revving engine at standstill slips its clutch.
    float free = idleRpm + s_->throttle * 0.35f * (maxRpm - idleRpm);
    s_->rpm = std::max(rpmIn(s_->gear), free);
}

// ---- driving ----

const VehicleInput& VehicleController::DriverInput() const {
    if (inputSource) return *inputSource;
    if (PlayerVehicle() == this) return VehicleInput::Current();
    return kNoInput;
}

void VehicleController::Steer(float steer, float speed, float dt) {
    const HandlingProfile& h = HandlingFor(Preset());
    float share = Clamp01(std::abs(speed) * 3.6f / std::max(maximumSpeed, 1.0f));
    float target = std::clamp(steer, -1.0f, 1.0f) * h.steerAngle * (1 - share * (1 - h.steerAtSpeed));
    float step = h.steerRate * dt;
    s_->steerAngle += std::clamp(target - s_->steerAngle, -step, step);
    s_->body->SetSteering(kFrontLeft, s_->steerAngle);
    s_->body->SetSteering(kFrontRight, s_->steerAngle);
}

void VehicleController::Drive(const VehicleInput& in, float speed, float dt) {
    float kmh = speed * 3.6f;
    float throttle = Clamp01(in.throttle);
    float brake = Clamp01(in.brake);
    bool hold = !canControl;

    // Braking at a standstill selects reverse; the throttle selects forward again.
    if (!s_->reversing && !stayAtRest && brake > 0.1f && std::abs(kmh) < 2 && throttle < 0.05f) s_->reversing = true;
    else if (s_->reversing && throttle > 0.05f) s_->reversing = false;

    // The bottle drains while the boost burns and refills only while nitro is let go:
    // held on an empty bottle it does nothing, and no trickle of refill restarts it.
    s_->nitroActive = nitro && in.nitro && nitroAmount > 0 && s_->engineRunning && !hold;
    if (s_->nitroActive) nitroAmount = Clamp01(nitroAmount - kNitroDrain * dt);
    else if (!in.nitro) nitroAmount = Clamp01(nitroAmount + kNitroRefill * dt);

    float drivePedal = s_->reversing ? brake : throttle;
    float brakePedal = s_->reversing ? throttle : brake;
    if (hold) drivePedal = 0, brakePedal = 0.5f;
    s_->throttle = s_->engineRunning ? drivePedal : 0;
    s_->brake = hold ? 0 : brakePedal;

    float force = 0;
    if (s_->engineRunning && drivePedal > 0 && !gearRatios.empty()) {
        float power = (turbo ? kTurboBoost : 1) * (s_->nitroActive ? kNitroBoost : 1) * (1 - 0.3f * Clamp01(damage));
        // Higher gears pull less, though not in full proportion: the engine makes more
        // power higher up.
        float gearShare = std::pow(gearRatios[s_->gear] / gearRatios.front(), 0.6f);
        float revs = Clamp01((s_->rpm - idleRpm) / std::max(maxRpm - idleRpm, 1.0f));
        float curve = 0.8f + 0.2f * std::sin(revs * 3.14159f);
        float radius = wheels[kRearLeft] ? wheels[kRearLeft]->radius : 0.34f;
        force = drivePedal * engineTorque * power * curve / radius;
        if (s_->reversing) {
            force = -force * 0.6f * Clamp01((kReverseTop + kmh) / 3);
        } else {
            float top = maximumSpeed * (s_->nitroActive ? kNitroTopSpeed : 1);
            force *= gearShare * Clamp01((top - kmh) / 3);
            if (!VehicleSettings::Get().automaticGear && s_->rpm >= maxRpm) force = 0;  // limiter
        }
        const HandlingProfile& h = HandlingFor(Preset());
        if (h.tractionControl > 0) {
            float grip = 1;
            for (int i = 0; i < 4; ++i)
                if (Driven(i)) grip = std::min(grip, s_->body->Wheel(i).skid);
            if (grip < 0.5f) force *= 1 - h.tractionControl * 0.3f;
        }
    }
    int driven = driveWheels == DriveWheels::All ? 4 : 2;
    for (int i = 0; i < s_->body->wheelCount() && i < 4; ++i) {
        float radius = wheels[i] ? wheels[i]->radius : 0.34f;
        s_->body->SetEngineForce(i, Driven(i) ? force / driven : 0);
        float b = brakePedal * brakeTorque / radius * 0.5f;
        if (drivePedal == 0 && brakePedal == 0) b = kEngineBrake;
        bool rear = i >= kRearLeft;
        if (rear && in.handbrake > 0 && !hold) b = std::max(b, in.handbrake * brakeTorque / radius);
        s_->body->SetBrake(i, b);
    }
    // The handbrake lets the rear tyres slide.
    bool slide = in.handbrake > 0.5f && !hold;
    if (slide != s_->handbrakeGrip) {
        s_->handbrakeGrip = slide;
        s_->handlingApplied = false;
    }
}

void VehicleController::Assist(float speed) {
    engine::Rigidbody& rb = *s_->rigidbody;
    const HandlingProfile& h = HandlingFor(Preset());
    engine::Transform& t = transform();
    engine::Vec3 v = rb.velocity();
    engine::Vec3 up = t.up();
    float dt = engine::Time::fixedDeltaTime();
    rb.AddForce(v * (-kAirDrag * v.Length()));
    rb.AddForce(up * (-kDownforce * v.LengthSquared()));
    bool grounded = false;
    for (int i = 0; i < s_->body->wheelCount(); ++i) grounded |= s_->body->Wheel(i).grounded;
    if (grounded && h.stabilityAssist > 0) {
        // Keep the yaw near what the steering asks for and damp sideways sliding.
        engine::Vec3 w = rb.angularVelocity();
        float wanted = speed * std::tan(s_->steerAngle * engine::kDegToRad) / kWheelbase;
        float excess = Dot(w, up) - wanted;
        float k = std::min(1.0f, h.stabilityAssist * 6 * dt);
        rb.SetAngularVelocity(w - up * (excess * k));
        engine::Vec3 right = t.right();
        float side = Dot(v, right);
        rb.SetVelocity(v - right * (side * std::min(1.0f, h.stabilityAssist * 2 * dt)));
    }
    // A car left on its side or roof for two seconds is put back on its wheels.
    s_->upsideDownTime = (up.y < 0.3f && v.Length() < 2) ? s_->upsideDownTime + dt : 0;
    if (s_->upsideDownTime > 2) {
        s_->upsideDownTime = 0;
        t.SetPosition(t.position() + engine::Vec3{0, 1, 0});
        t.SetRotation(engine::Quat::AxisAngle(engine::Vec3::Up(), t.rotation().Yaw()));
        rb.SetVelocity({});
        rb.SetAngularVelocity({});
    }
}

void VehicleController::BurnFuel(float dt) {
    // A NaN, infinite or negative tank or level is read as empty.
    fuelTankCapacity = engine::SaneAmount(fuelTankCapacity, 1e9f);
    fuelLevel = engine::SaneAmount(fuelLevel, fuelTankCapacity);
    if (!s_->engineRunning || !useFuel) return;
    // An idling engine burns a floor share of the rate; above it the revs scale the
    // burn, as hard as the pedal works the engine: flat out at the top revs it is the
    // whole rate, at a cruise on a light pedal little more than the floor, coasting or
    // braking the floor. Held at the rate (the police alongside) it burns the whole
    // rate whatever the revs.
    float revs = Clamp01((s_->rpm - idleRpm) / std::max(maxRpm - idleRpm, 1.0f));
    float share = burnWholeRate ? 1.0f : kIdleBurn + (1 - kIdleBurn) * revs * Clamp01(s_->throttle);
    fuelLevel -= fuelConsumptionRate * dt * share;
    if (fuelLevel <= 0) {
        fuelLevel = 0;
        StopEngine();
    }
}

void VehicleController::TrackDamage(float dt) {
    engine::Vec3 v = s_->rigidbody->velocity();
    engine::Vec3 p = transform().position();
    float jolt = (v - s_->lastVelocity).Length() / std::max(dt, 1e-4f);
    // A car put somewhere else (a reset, a spawn) has not crashed.
    bool teleported = Distance(p, s_->lastPosition) > s_->lastVelocity.Length() * dt * 2 + 2;
    s_->lastVelocity = v;
    s_->lastPosition = p;
    if (jolt > 40 && !teleported) damage = Clamp01(damage + (jolt - 40) * 0.0005f);
}

void VehicleController::Repair() {
    damage = 0;
    repairNow = false;
}

void VehicleController::EnsureBody() {
    if (s_->body && s_->body->attached()) return;
    s_->body.reset();
    engine::Rigidbody* rb = s_->rigidbody;
    if (!rb || !rb->isActiveAndEnabled()) return;
    auto* world = engine::PhysicsWorld::Of(gameObject().engine());
    if (!world) return;
    if (centerOfMass) {
        rb->centerOfMass = transform().InverseTransformPoint(centerOfMass->transform().position());
        rb->Refresh();
    }
    std::vector<engine::WheelCollider*> list;
    for (auto* w : wheels)
        if (w && w->isActiveAndEnabled()) list.push_back(w);
    s_->body = world->CreateVehicle(*rb, list, {});
    s_->handlingApplied = false;
}

void VehicleController::ApplyHandling() {
    HandlingPreset preset = Preset();
    const HandlingProfile& h = HandlingFor(preset);
    for (int i = 0; i < s_->body->wheelCount(); ++i) {
        bool front = i < kRearLeft;
        engine::WheelTuning t;
        t.frictionSlip = front ? h.frontGrip : h.rearGrip * (s_->handbrakeGrip ? 0.55f : 1.0f);
        t.rollInfluence = h.rollInfluence;
        if (engine::WheelCollider* w = i < 4 ? wheels[i] : nullptr) {
            t.frictionSlip *= CamberGrip(w->camber);
            t.suspensionStiffness = SpringFor(w->suspensionDistance, t.suspensionStiffness);
        }
        s_->body->SetTuning(i, t);
    }
    s_->appliedPreset = preset;
    s_->handlingApplied = true;
}

void VehicleController::FixedUpdate() {
    EnsureBody();
    if (!s_->body) return;
    if (!s_->handlingApplied || s_->appliedPreset != Preset()) ApplyHandling();
    float dt = engine::Time::fixedDeltaTime();
    const VehicleInput& in = canControl ? DriverInput() : kNoInput;
    float speed = s_->body->ForwardSpeed();
    RunGearbox(speed);
    Steer(canControl ? in.steer : 0, speed, dt);
    Drive(in, speed, dt);
    Assist(speed);
    BurnFuel(dt);
    TrackDamage(dt);
}

void VehicleController::Update() {
    if (repairNow) Repair();
    if (!canControl || VehicleSettings::Get().automaticGear) return;
    const VehicleInput& in = DriverInput();
    if (in.gearUp) GearUp();
    if (in.gearDown) GearDown();
}

void VehicleController::LateUpdate() {
    if (!s_->body) return;
    for (int i = 0; i < 4 && i < s_->body->wheelCount(); ++i) {
        engine::GameObject* model = wheelModels[i];
        if (!model) continue;
        engine::WheelState w = s_->body->Wheel(i);
        float camber = wheels[i] ? wheels[i]->camber : 0;
        bool left = i == kFrontLeft || i == kRearLeft;
        engine::Quat tilt = engine::Quat::AxisAngle(engine::Vec3::Forward(), left ? camber : -camber);
        model->transform().SetPosition(w.centre);
        model->transform().SetRotation((w.rotation * tilt).Normalized());
    }
}

// ---- suspension tuning ----

engine::WheelState VehicleController::WheelState(int wheel) const {
    return s_->body ? s_->body->Wheel(wheel) : engine::WheelState{};
}

float VehicleController::SuspensionDistance(int wheel) const {
    return wheel >= 0 && wheel < 4 && wheels[wheel] ? wheels[wheel]->suspensionDistance : 0;
}

float VehicleController::Camber(int wheel) const {
    return wheel >= 0 && wheel < 4 && wheels[wheel] ? wheels[wheel]->camber : 0;
}

void VehicleController::SetAxle(int leftWheel, const float* travel, const float* camber) {
    for (int i = leftWheel; i <= leftWheel + 1; ++i) {
        engine::WheelCollider* w = wheels[i];
        if (!w) continue;
        if (travel) {
            w->suspensionDistance = *travel;
            if (s_->body) s_->body->SetSuspension(i, *travel);
        }
        if (camber) w->camber = *camber;
    }
    s_->handlingApplied = false;  // grip follows the camber, the spring the travel
}

}  // namespace platform

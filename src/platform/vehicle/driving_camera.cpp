#include "platform/vehicle/driving_camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/time.h"
#include "platform/vehicle/camera_clearance.h"
#include "platform/vehicle/impact_feel.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {
namespace {
constexpr float kShakeDecay = 2.5f; // per second
constexpr float kShakeSize = 0.22f; // metres at the hardest knock
constexpr float kRiseDown = 1.5f;   // metres per second the camera settles back
}  // namespace

void DrivingCamera::Orbit(float yawDegrees, float pitchDegrees) {
    if (!orbitInThirdPerson) return;
    orbitYaw_ = std::fmod(orbitYaw_ + yawDegrees, 360.0f);
    orbitPitch_ = std::clamp(orbitPitch_ + pitchDegrees, -10.0f, 60.0f);
    sinceDrag_ = 0;
}

void DrivingCamera::SwitchMode() { SetMode(static_cast<CameraMode>((static_cast<int>(mode) + 1) % 3)); }

void DrivingCamera::TakeDrags() {
    const engine::InputState& in = gameObject().engine().input();
    float dx = in.screenDragX(), dy = in.screenDragY();
    if (dx == 0 && dy == 0) return;
    // Dragging right turns the view round to the right of the car; dragging down looks from higher up.
    Orbit(dx * dragDegreesPerUnit, dy * dragDegreesPerUnit * 0.5f);
}

// Field of view with speed, the trail under acceleration and the shake of an impact.
void DrivingCamera::SenseSpeed(const VehicleController& car, float dt) {
    float speed = car.speedKmh();
    engine::Vec3 v = car.rigidbody() ? car.rigidbody()->velocity() : engine::Vec3{};
    if (snap_ || dt <= 0) {
        lastSpeed_ = speed;
        lastVelocity_ = v;
    }
    float step = std::max(dt, 1e-4f);
    float accel = (speed - lastSpeed_) / 3.6f / step;  // m/s^2 along the car
    float hit = HitPart((v - lastVelocity_).Length(), dt);
    lastSpeed_ = speed;
    lastVelocity_ = v;
    float wantTrail = std::clamp(accel / 6.0f, -0.3f, 1.0f) * maxTrail;
    trail_ += (wantTrail - trail_) * std::min(1.0f, dt * 2.5f);
    if (!snap_) shake_ = std::max(shake_, FeelOfImpact(hit).shake);
    shake_ = std::max(0.0f, shake_ - kShakeDecay * dt);
    shakeClock_ += dt;

    if (auto* cam = gameObject().GetComponent<engine::Camera>()) {
        if (baseFov_ < 0) baseFov_ = cam->fieldOfView;
        float share = std::clamp(std::abs(speed) / std::max(fullSpeedKmh, 1.0f), 0.0f, 1.0f);
        float want = baseFov_ + speedFov * share * share * (3 - 2 * share) + (car.nitroActive() ? nitroFov : 0);
        cam->fieldOfView += (want - cam->fieldOfView) * (snap_ ? 1.0f : std::min(1.0f, dt * 4));
    }
}

void DrivingCamera::ThirdPerson(const VehicleController& car, float dt) {
    engine::Transform& carT = car.transform();
    engine::Transform& t = transform();
    // Drags swing the view; left alone it drifts back behind the car.
    sinceDrag_ += dt;
    if (sinceDrag_ > orbitReturnDelay) {
        float back = std::min(1.0f, dt * 3);
        orbitYaw_ -= orbitYaw_ * back;
        orbitPitch_ -= orbitPitch_ * back;
    }
    engine::Quat heading = engine::Quat::AxisAngle(engine::Vec3::Up(), carT.rotation().Yaw() + orbitYaw_);
    engine::Quat view = heading * engine::Quat::AxisAngle(engine::Vec3::Right(), orbitPitch_);
    engine::Vec3 look = carT.position() + engine::Vec3{0, lookHeight, 0};
    engine::Vec3 arm = look + view.Rotate(engine::Vec3{0, height - lookHeight, -(distance + trail_)});

    // The arm, pulled in from buildings and the ground, risen over whatever hides the car.
    float needed = 0;
    engine::Vec3 clear = ClearViewpoint(car, look, arm, &needed);
    rise_ = needed >= rise_ ? needed : rise_ - std::min(rise_ - needed, kRiseDown * dt);
    std::vector<CarBox> cars = CarBoxes(gameObject().engine());
    engine::Vec3 wanted = PullIn(look, arm + engine::Vec3{0, rise_, 0});
    if (!GoodViewpoint(car, look, wanted, cars)) wanted = clear;  // over the car, or in close

    float k = snap_ ? 1.0f : std::min(1.0f, dt * followSharpness);
    engine::Vec3 at = PullIn(look, Lerp(t.position(), wanted, k));
    // Catching up must not lose sight of the car, nor cut through it or another one.
    if (!GoodViewpoint(car, look, at, cars)) at = wanted;
    if (shake_ > 0) {
        float s = shake_ * kShakeSize;
        engine::Vec3 jitter{std::sin(shakeClock_ * 61) * s, std::sin(shakeClock_ * 83 + 1.3f) * s * 0.6f, 0};
        engine::Vec3 shaken = PullIn(look, at + view.Rotate(jitter));
        if (GoodViewpoint(car, look, shaken, cars)) at = shaken;
    }
    t.SetPosition(at);
    t.SetRotation(engine::LookRotation(look - at));
}

void DrivingCamera::LateUpdate() {
    VehicleController* car = target ? target : PlayerVehicle();
    if (!car) return;
    float dt = engine::Time::deltaTime();
    // A car put down elsewhere (a reset) is met there, not chased across the city.
    engine::Vec3 carAt = car->transform().position();
    float speed = car->rigidbody() ? car->rigidbody()->velocity().Length() : 0;
    if (!snap_ && car == lastCar_ && PutDownElsewhere(lastCarAt_, carAt, speed, dt)) snap_ = true;
    lastCar_ = car;
    lastCarAt_ = carAt;
    if (orbitInThirdPerson) TakeDrags();
    SenseSpeed(*car, dt);

    engine::GameObject* point = mode == CameraMode::Bonnet ? car->bonnetView
                                : mode == CameraMode::Cockpit ? car->cockpitView : nullptr;
    if (mode != CameraMode::ThirdPerson && point) {
        engine::Transform& t = transform();
        engine::Quat rot = point->transform().rotation();
        // On the car the shake tips the view a little instead of moving it.
        if (shake_ > 0)
            rot = rot * engine::Quat::Euler(std::sin(shakeClock_ * 71) * shake_ * 2, std::sin(shakeClock_ * 53) * shake_ * 2, 0);
        t.SetPosition(point->transform().position());
        t.SetRotation(rot);
        snap_ = false;
        return;
    }
    ThirdPerson(*car, dt);
    snap_ = false;
}

}  // namespace platform

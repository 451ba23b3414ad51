#include "platform/vehicle/driving_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/time.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace platform {

void DrivingCamera::Orbit(float yawDegrees, float pitchDegrees) {
    orbitYaw_ = std::fmod(orbitYaw_ + yawDegrees, 360.0f);
    orbitPitch_ = std::clamp(orbitPitch_ + pitchDegrees, -10.0f, 60.0f);
    sinceDrag_ = 0;
}

void DrivingCamera::SwitchMode() { SetMode(static_cast<CameraMode>((static_cast<int>(mode) + 1) % 3)); }

void DrivingCamera::LateUpdate() {
    VehicleController* car = target ? target : PlayerVehicle();
    if (!car) return;
    float dt = engine::Time::deltaTime();
    engine::Transform& carT = car->transform();
    engine::Transform& t = transform();

    engine::GameObject* point = mode == CameraMode::Bonnet ? car->bonnetView
                                : mode == CameraMode::Cockpit ? car->cockpitView : nullptr;
    if (mode != CameraMode::ThirdPerson && point) {
        t.SetPosition(point->transform().position());
        t.SetRotation(point->transform().rotation());
        return;
    }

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
    engine::Vec3 wanted = look + view.Rotate(engine::Vec3{0, height - lookHeight, -distance});
    float k = snap_ ? 1.0f : std::min(1.0f, dt * followSharpness);
    snap_ = false;
    engine::Vec3 at = Lerp(t.position(), wanted, k);
    t.SetPosition(at);
    t.SetRotation(engine::LookRotation(look - at));
}

}  // namespace platform

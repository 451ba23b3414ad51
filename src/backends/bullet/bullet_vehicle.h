#pragma once
// A raycast car on Bullet's btRaycastVehicle. Its wheel rays land on the static world
// only (cars do not climb onto each other), and never on a collider the wheel has been
// told to ignore.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/vehicle_body.h"

namespace backends {

class BulletPhysicsWorld;
struct BodyRec;

class BulletVehicle final : public engine::VehicleBody {
public:
    BulletVehicle(BulletPhysicsWorld& world, BodyRec& chassis);
    ~BulletVehicle() override;

    void AddWheel(btVector3 connection, float restLength, float radius, bool front, int colliderId,
                  const engine::WheelTuning& tuning);
    void Detach();  // the chassis has left the world

    int wheelCount() const override { return int(wheelIds_.size()); }
    bool attached() const override { return chassis_ != nullptr; }
    void SetEngineForce(int wheel, float newtons) override;
    void SetBrake(int wheel, float newtons) override;
    void SetSteering(int wheel, float degrees) override;
    void SetSuspension(int wheel, float travel) override;
    void SetTuning(int wheel, const engine::WheelTuning& tuning) override;
    float ForwardSpeed() const override;
    engine::WheelState Wheel(int wheel) const override;

private:
    class Raycaster;
    bool Valid(int wheel) const { return chassis_ && wheel >= 0 && wheel < wheelCount(); }

    BulletPhysicsWorld* world_;
    BodyRec* chassis_;
    std::unique_ptr<Raycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    btRaycastVehicle::btVehicleTuning tuning_;
    std::vector<int> wheelIds_;
    // Each wheel's turn as a quaternion, worked out again only when its pose has
    // changed: the game asks about the wheels many times between two steps.
    struct Turn {
        btMatrix3x3 basis;
        btQuaternion rotation;
        bool known = false;
    };
    mutable std::vector<Turn> turns_;
};

}  // namespace backends

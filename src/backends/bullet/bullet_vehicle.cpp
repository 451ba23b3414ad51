/*
 * Runs a car as a Bullet action: during each world step btRaycastVehicle asks the Raycaster for
 * one ray per wheel and pushes the chassis by its springs and tyres. CreateVehicle checks the
 * chassis, builds the car and adds its wheels, and the setters then feed it forces and steering. A
 * null chassis_ means the car is detached, and from then on Valid fails, so setters do nothing and
 * readings come back as defaults. Car and world must drop each other: the world calls Detach when
 * the chassis goes, and the destructor calls ForgetVehicle when the car goes first.
 */
#include "backends/bullet/bullet_vehicle.h"

#include <algorithm>

#include "backends/bullet/bullet_convert.h"
#include "backends/bullet/bullet_raycast.h"
#include "backends/bullet/bullet_world.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace backends {

// Casts each wheel's ray; btRaycastVehicle asks for the wheels in order every step,
// which tells which wheel a ray belongs to.
class BulletVehicle::Raycaster final : public btVehicleRaycaster {
public:
    // Keeps a reference to the vehicle's own list, so wheels added after this constructor are
    // seen.
    Raycaster(BulletPhysicsWorld& w, const std::vector<int>& wheelIds) : world_(w), wheelIds_(wheelIds) {}

    // A non-null return means ground was hit. With 4 wheels, the call made while next_ is 5
    // belongs to wheel 1. The count only stays in line if the wheels are added before the first
    // step, as CreateVehicle does.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        int wheelId = wheelIds_.empty() ? 0 : wheelIds_[next_ % wheelIds_.size()];
        ++next_;
        ExactRayHit hit;
        struct Context {
            const BulletPhysicsWorld* world;
            int wheelId;
        } ctx{&world_, wheelId};
        auto accept = [](const btCollisionObject* o, const void* c) {
            auto* cx = static_cast<const Context*>(c);
            auto* info = static_cast<ObjectInfo*>(o->getUserPointer());
            return info && info->kind == ObjectInfo::Kind::Static && !cx->world->IgnoredPair(cx->wheelId, info->collider->id);
        };
        if (!ExactRayTest(world_.broadphase(), from, to, accept, &ctx, hit)) return nullptr;
        result.m_hitPointInWorld = from.lerp(to, hit.fraction);
        result.m_hitNormalInWorld = hit.normal.normalized();
        result.m_distFraction = hit.fraction;
        return const_cast<btCollisionObject*>(hit.object);
    }

private:
    BulletPhysicsWorld& world_;
    const std::vector<int>& wheelIds_;
    size_t next_ = 0;
};

BulletVehicle::BulletVehicle(BulletPhysicsWorld& world, BodyRec& chassis) : world_(&world), chassis_(&chassis) {
    raycaster_ = std::make_unique<Raycaster>(world, wheelIds_);
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning_, chassis.body.get(), raycaster_.get());
    // Right is x, up is y and forward is z; ForwardSpeed reads column 2 to match.
    vehicle_->setCoordinateSystem(0, 1, 2);
    // The setters never wake the body, so it must not fall asleep. The flag makes Rebuild and
    // WakeUp keep this state; the next line applies it at once.
    chassis.neverSleep = true;
    chassis.body->forceActivationState(DISABLE_DEACTIVATION);
    chassis.vehicles.push_back(this);
    world.world().addAction(vehicle_.get());
}

BulletVehicle::~BulletVehicle() {
    // After Detach the action is already gone and the world itself may be too, so neither is
    // touched.
    if (chassis_) {
        world_->world().removeAction(vehicle_.get());
        world_->ForgetVehicle(this);
    }
}

// Leaves the chassis record's vehicle list alone, because its callers are looping over that list.
void BulletVehicle::Detach() {
    if (!chassis_) return;
    world_->world().removeAction(vehicle_.get());
    chassis_ = nullptr;
}

void BulletVehicle::AddWheel(btVector3 connection, float restLength, float radius, bool front, int colliderId,
                             const engine::WheelTuning& tuning) {
    btWheelInfo& w = vehicle_->addWheel(connection, btVector3(0, -1, 0), btVector3(-1, 0, 0), restLength, radius,
                                        tuning_, front);
    // The id must be stored before SetTuning runs, since Valid counts the wheels by this list.
    // turns_ grows with it so that both share one index.
    wheelIds_.push_back(colliderId);
    turns_.emplace_back();
    // Bullet takes this travel in centimetres, to either side of the rest length: a rest of 0.3
    // gives 30, so the spring may range from 0 to 0.6.
    w.m_maxSuspensionTravelCm = restLength * 100;
    SetTuning(wheelCount() - 1, tuning);
}

void BulletVehicle::SetTuning(int i, const engine::WheelTuning& t) {
    if (!Valid(i)) return;
    btWheelInfo& w = vehicle_->getWheelInfo(i);
    w.m_suspensionStiffness = t.suspensionStiffness;
    w.m_wheelsDampingCompression = t.dampingCompression;
    w.m_wheelsDampingRelaxation = t.dampingRelaxation;
    w.m_frictionSlip = t.frictionSlip;
    w.m_rollInfluence = t.rollInfluence;
    // Strong enough to carry the car on one wheel.
    w.m_maxSuspensionForce = chassis_->body->getMass() * 9.81f * 4;
}

void BulletVehicle::SetEngineForce(int i, float f) {
    if (Valid(i)) vehicle_->applyEngineForce(f, i);
}

void BulletVehicle::SetBrake(int i, float f) {
    // Bullet takes the braking as the largest impulse the tyre may give in one step.
    if (Valid(i)) vehicle_->setBrake(std::max(0.0f, f) * world_->stepLength(), i);
}

void BulletVehicle::SetSteering(int i, float degrees) {
    if (Valid(i)) vehicle_->setSteeringValue(degrees * engine::kDegToRad, i);
}

void BulletVehicle::SetSuspension(int i, float travel) {
    if (!Valid(i)) return;
    btWheelInfo& w = vehicle_->getWheelInfo(i);
    travel = std::clamp(travel, 0.02f, 2.0f);
    w.m_suspensionRestLength1 = travel;
    w.m_maxSuspensionTravelCm = travel * 100;
}

// Negative when the car rolls backwards; sideways and vertical motion do not count.
float BulletVehicle::ForwardSpeed() const {
    if (!chassis_) return 0;
    const btRigidBody* body = chassis_->body.get();
    btVector3 forward = body->getWorldTransform().getBasis().getColumn(2);
    return float(forward.dot(body->getLinearVelocity()));
}

engine::WheelState BulletVehicle::Wheel(int i) const {
    engine::WheelState s;
    if (!Valid(i)) return s;
    const btWheelInfo& w = vehicle_->getWheelInfo(i);
    s.grounded = w.m_raycastInfo.m_isInContact;
    s.suspensionLength = float(w.m_raycastInfo.m_suspensionLength);
    s.restLength = float(w.getSuspensionRestLength());
    s.rotationDegrees = float(w.m_rotation) * engine::kRadToDeg;
    s.steerDegrees = float(w.m_steering) * engine::kRadToDeg;
    s.skid = float(w.m_skidInfo);
    s.contactPoint = FromBt(w.m_raycastInfo.m_contactPointWS);
    s.centre = FromBt(w.m_worldTransform.getOrigin());
    Turn& turn = turns_[size_t(i)];
    // Turning a matrix into a quaternion is the costly part, so it is skipped while the basis is
    // exactly the one seen last.
    if (!turn.known || !(turn.basis == w.m_worldTransform.getBasis())) {
        turn.basis = w.m_worldTransform.getBasis();
        turn.rotation = w.m_worldTransform.getRotation();
        turn.known = true;
    }
    s.rotation = FromBt(turn.rotation);
    return s;
}

std::unique_ptr<engine::VehicleBody> BulletPhysicsWorld::CreateVehicle(engine::Rigidbody& chassis,
                                                                       const std::vector<engine::WheelCollider*>& wheels,
                                                                       const engine::WheelTuning& tuning) {
    ProcessDirty();
    BodyRec* b = RecordOf(chassis);
    if (!b || chassis.isKinematic) {
        engine::Log::Warning("a vehicle needs an active, non-kinematic rigidbody");
        return nullptr;
    }
    auto v = std::make_unique<BulletVehicle>(*this, *b);
    engine::Transform& root = chassis.transform();
    engine::Quat inv = root.rotation().Conjugate();
    for (auto* wc : wheels) {
        if (!wc) continue;
        ColliderRec* rec = RecordOf(*wc);
        // The wheel object marks the wheel's centre at rest; its spring hangs from
        // the point one travel above it.
        engine::Vec3 centre = wc->transform().TransformPoint(wc->center);
        // Bullet's body frame sits at the centre of mass, so that offset is taken off. A wheel at
        // y -0.2 from the root, with the centre of mass at -0.5 and a rest of 0.3, hangs from -0.2
        // + 0.5 + 0.3 = 0.6.
        engine::Vec3 local = inv.Rotate(centre - root.position()) - chassis.centerOfMass;
        float rest = std::clamp(wc->suspensionDistance, 0.02f, 2.0f);
        local.y += rest;
        v->AddWheel(ToBt(local), rest, wc->radius, wc->front, rec ? rec->id : 0, tuning);
    }
    return v;
}

}  // namespace backends

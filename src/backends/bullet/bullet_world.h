#pragma once
// Inside of the Bullet physics world. Each body is one Bullet rigid body with a
// compound of its solid colliders; each static collider and each trigger is a
// collision object of its own. Lists keep registration order, so that the same
// scene always gives Bullet the same work in the same order.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/physics_world.h"

namespace backends {

struct BodyRec;
struct ColliderRec;
class BulletVehicle;

// Hung on every Bullet collision object as its user pointer.
struct ObjectInfo {
    enum class Kind { Body, Static, Trigger };
    Kind kind = Kind::Static;
    BodyRec* body = nullptr;       // Body kind; for a trigger, the body it rides with
    ColliderRec* collider = nullptr;  // Static and Trigger kinds
    int layer = 0;
    bool kinematic = false;
    std::vector<btCollisionObject*> ignoring;  // objects it never touches
};

struct ColliderRec : engine::PhysicsHandle {
    // First what each step reads of every static collider, side by side.
    engine::Collider* collider = nullptr;
    engine::GameObject* self = nullptr;  // the collider's object
    std::unique_ptr<btCollisionShape> shape;    // (before the object that uses it)
    std::unique_ptr<btCollisionObject> object;  // static solids and triggers
    engine::GameObject* parent = nullptr;  // the object's parent when last looked at
    // The local poses up the object's chain (and the centre) its pose was last worked
    // out from: while they hold, the pose holds, and nothing needs working out.
    struct Link {
        const engine::Transform* transform;
        engine::Vec3 position, scale;
        engine::Quat rotation;
    };
    std::vector<Link> posedFrom;
    engine::Vec3 posedCentre;
    int id = 0;
    BodyRec* body = nullptr;  // the body it belongs to (solid) or rides with (trigger)
    ObjectInfo info;
    btTransform lastPose = btTransform::getIdentity();
    bool isTrigger = false;
    bool isWheel = false;
    bool pending = true;  // registered, set up in Bullet at the next step or query
};

struct BodyRec : engine::PhysicsHandle {
    engine::Rigidbody* rb = nullptr;
    engine::Transform* root = nullptr;  // the body's object's
    int id = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  // keeps a body without solids in the world
    std::unique_ptr<btRigidBody> body;
    ObjectInfo info;
    std::vector<ColliderRec*> solids;  // compound child i is solids[i]
    std::vector<BulletVehicle*> vehicles;
    btVector3 com{0, 0, 0};
    btTransform written = btTransform::getIdentity();  // object pose last written back
    bool dirty = true;
    bool pending = true;
    bool neverSleep = false;
    bool parked = false;  // kinematic, far from every moving body: left out of Bullet's step
};

class BulletPhysicsWorld final : public engine::PhysicsWorld {
public:
    BulletPhysicsWorld();
    ~BulletPhysicsWorld() override;

    void FixedStep(float dt) override;
    void ObjectDestroyed(engine::GameObject& o) override {}

    void AddBody(engine::Rigidbody& body) override;
    void RemoveBody(engine::Rigidbody& body) override;
    void BodyChanged(engine::Rigidbody& body) override;
    void AddCollider(engine::Collider& collider) override;
    void RemoveCollider(engine::Collider& collider) override;
    void ColliderChanged(engine::Collider& collider) override;

    engine::Vec3 Velocity(const engine::Rigidbody& body) const override;
    void SetVelocity(engine::Rigidbody& body, engine::Vec3 v) override;
    engine::Vec3 AngularVelocity(const engine::Rigidbody& body) const override;
    void SetAngularVelocity(engine::Rigidbody& body, engine::Vec3 w) override;
    void AddForce(engine::Rigidbody& body, engine::Vec3 force, engine::ForceMode mode) override;
    void AddTorque(engine::Rigidbody& body, engine::Vec3 torque, engine::ForceMode mode) override;
    void Sleep(engine::Rigidbody& body) override;
    void WakeUp(engine::Rigidbody& body) override;
    bool IsSleeping(const engine::Rigidbody& body) const override;

    bool Raycast(engine::Vec3 origin, engine::Vec3 direction, float maxDistance, engine::RaycastHit* hit,
                 int layerMask, bool hitTriggers) override;
    bool SphereCast(engine::Vec3 origin, float radius, engine::Vec3 direction, float maxDistance,
                    engine::RaycastHit* hit, int layerMask, bool staticOnly) override;
    bool CheckSphere(engine::Vec3 centre, float radius, int layerMask, bool staticOnly) override;
    void IgnoreCollision(engine::Collider& a, engine::Collider& b, bool ignore) override;
    bool GetIgnoreCollision(const engine::Collider& a, const engine::Collider& b) const override;
    void SetLayerCollision(int layerA, int layerB, bool collide) override;
    bool LayersCollide(int layerA, int layerB) const override;

    std::unique_ptr<engine::VehicleBody> CreateVehicle(engine::Rigidbody& chassis,
                                                       const std::vector<engine::WheelCollider*>& wheels,
                                                       const engine::WheelTuning& tuning) override;
    void SetGravity(engine::Vec3 g) override;

    // For the vehicles.
    btDiscreteDynamicsWorld& world() { return *world_; }
    const btDbvtBroadphase& broadphase() const { return *broadphase_; }
    float stepLength() const { return stepLength_; }
    bool IgnoredPair(int colliderA, int colliderB) const;
    void ForgetVehicle(BulletVehicle* v);
    ColliderRec* RecordOf(const engine::Collider& c) const;
    BodyRec* RecordOf(const engine::Rigidbody& b) const;
    bool ObjectsTouch(const btCollisionObject* a, const btCollisionObject* b) const;

private:
    void ProcessDirty();
    void SetUpBody(BodyRec& b);
    void SetUpCollider(ColliderRec& c);
    void Rebuild(BodyRec& b);
    void MakeStaticObject(ColliderRec& c);
    void DropStaticObject(ColliderRec& c);
    void ReaddObject(btCollisionObject* o);
    void SyncFromTransforms();
    void Reattach(ColliderRec& c);
    void WriteBack();
    void DetectTriggers();
    void ApplyObjectIgnore(ColliderRec& a, ColliderRec& b, bool readd);
    void SetObjectIgnore(btCollisionObject* a, btCollisionObject* b, bool on, bool readd);
    void ClearObjectIgnores(btCollisionObject* o);
    // Brings whole-object ignores up to date for the ignore pairs which() picks.
    template <typename Pred>
    void ReapplyIgnores(Pred which, bool readd);
    btCollisionObject* ObjectOf(ColliderRec& c) const;
    void SolidsOf(btCollisionObject* o, std::vector<ColliderRec*>& out) const;
    btTransform ColliderPose(engine::Collider& c) const;
    static bool PosedFromUnchanged(const ColliderRec& c);
    bool FarFromMovers(const btVector3& at) const;
    void ParkedVelocity(const BodyRec& b, btVector3& linear, btVector3& angular) const;
    static void NotePosedFrom(ColliderRec& c);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<std::unique_ptr<BodyRec>> bodies_;
    std::vector<std::unique_ptr<ColliderRec>> colliders_;
    std::unordered_map<int, ColliderRec*> colliderById_;
    // The colliders that are collision objects of their own (static parts, triggers),
    // in registration order: the ones whose poses each step looks at. Most colliders
    // belong to bodies and are skipped without being touched.
    std::vector<ColliderRec*> objects_;
    bool objectsStale_ = true;
    std::unordered_set<uint64_t> ignored_;
    uint32_t layerMatrix_[engine::kMaxLayers];
    int nextId_ = 1;
    float stepLength_ = 0.02f;
    bool anyDirty_ = false;

    // Trigger contacts, as sorted (trigger id << 32 | other id) keys.
    std::vector<uint64_t> touching_, touchingNow_;
    struct TriggerEvent {
        int trigger, other;
        bool enter;
    };
    std::vector<TriggerEvent> events_;
    std::vector<ColliderRec*> scratch_, scratch2_;
    // The boxes of the bodies the physics moves, this step: a kinematic body far from
    // all of them is parked.
    std::vector<btVector3> movers_;
};

}  // namespace backends

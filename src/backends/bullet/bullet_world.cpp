/*
 * Keeps a Bullet world in step with the engine's rigidbodies and colliders and reports trigger
 * contacts back. Adding a component or changing a body only marks its record; ProcessDirty later
 * builds the Bullet side, before a step or a query. FixedStep copies transforms in, steps Bullet,
 * copies moving bodies out and compares trigger contacts with the previous step's. A solid below a
 * rigidbody becomes a child of that body's compound shape, while a free solid or a trigger gets
 * its own collision object. Ignore pairs are stored by collider id, and Bullet's ignore lists
 * between whole objects are derived from them.
 */
#include "backends/bullet/bullet_world.h"

#include <algorithm>

#include "backends/bullet/bullet_convert.h"
#include "backends/bullet/bullet_physics.h"
#include "backends/bullet/bullet_raycast.h"
#include "backends/bullet/bullet_vehicle.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace backends {
namespace {

// Puts the smaller id in the high half, so (7, 3) and (3, 7) both give 0x0000000300000007 and one
// entry serves either order.
uint64_t PairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
}

// The high half comes first: the smaller id for an ignore pair, the trigger's id for a trigger
// contact.
std::pair<int, int> Unpack(uint64_t key) { return {int(key >> 32), int(key & 0xffffffffu)}; }

ObjectInfo* InfoOf(const btCollisionObject* o) { return o ? static_cast<ObjectInfo*>(o->getUserPointer()) : nullptr; }

// Which pairs Bullet looks at: nothing between two parts of the static world (triggers
// included), nothing between two kinematic bodies, no trigger with its own body,
// ignored pairs and layers that are switched off.
struct PairFilter : btOverlapFilterCallback {
    const BulletPhysicsWorld* world;
    explicit PairFilter(const BulletPhysicsWorld* w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return world->ObjectsTouch(a, b);
    }
};

// Multiplies the local scales up to the root and drops the sign at the end, since a mirrored
// object still needs positive extents: 2 under -3 gives 6.
engine::Vec3 LossyScale(const engine::GameObject& o) {
    engine::Vec3 s = engine::Vec3::One();
    for (const engine::GameObject* p = &o; p; p = p->parent()) s = engine::Scale(s, p->transform().localScale);
    return {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
}

// Extents have a floor so that flat parts keep some thickness: a 4 x 0 x 4 box at scale 1 gets
// half extents 2, 0.005 and 2. A sphere cannot be stretched, so it takes the largest of the three
// scales.
std::unique_ptr<btCollisionShape> MakeShape(engine::Collider& c) {
    engine::Vec3 s = LossyScale(c.gameObject());
    if (auto* box = dynamic_cast<engine::BoxCollider*>(&c)) {
        engine::Vec3 half = engine::Scale(box->size, s) * 0.5f;
        const float kMin = 0.005f;
        return std::make_unique<btBoxShape>(
            btVector3(std::max(half.x, kMin), std::max(half.y, kMin), std::max(half.z, kMin)));
    }
    if (auto* sphere = dynamic_cast<engine::SphereCollider*>(&c)) {
        float r = sphere->radius * std::max(s.x, std::max(s.y, s.z));
        return std::make_unique<btSphereShape>(std::max(r, 0.005f));
    }
    return nullptr;  // wheels have no solid shape
}

// Exact on purpose, with no tolerance: any move by game code has to count. This holds up because
// the poses compared were read from the transform in the same way.
bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

// A transform's world pose as Bullet takes it.
btTransform WorldPoseOf(const engine::Transform& t) {
    engine::Vec3 at;
    engine::Quat rotation;
    t.WorldPose(at, rotation);
    return ToBt(at, rotation);
}

}  // namespace

BulletPhysicsWorld::BulletPhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    world_->setGravity(btVector3(0, -9.81f, 0));
    world_->setForceUpdateAllAabbs(false);  // the static city never moves by itself
    // A moving body's box in the broadphase tree is grown ahead of it, so a car on the
    // move is filed again every few steps rather than every step (the pairs it yields
    // are only candidates; contacts are still found exactly).
    broadphase_->setVelocityPrediction(1.0f);
    filter_ = std::make_unique<PairFilter>(this);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // Sets each bit, so at first every layer collides with every other.
    for (auto& row : layerMatrix_) row = ~0u;
}

// Vehicles are detached first, so one that outlives the world does not reach back into it. Objects
// leave the world before the records that own them are destroyed.
BulletPhysicsWorld::~BulletPhysicsWorld() {
    for (auto& b : bodies_) {
        for (auto* v : b->vehicles) v->Detach();
        if (b->body) world_->removeRigidBody(b->body.get());
    }
    for (auto& c : colliders_)
        if (c->object) world_->removeCollisionObject(c->object.get());
}

// Answers for the broadphase filter whether a pair is worth keeping. An object without an
// ObjectInfo is let through.
bool BulletPhysicsWorld::ObjectsTouch(const btCollisionObject* a, const btCollisionObject* b) const {
    ObjectInfo* ia = InfoOf(a);
    ObjectInfo* ib = InfoOf(b);
    if (!ia || !ib) return true;
    using K = ObjectInfo::Kind;
    // At least one side must be a body, which rules out static parts and triggers among
    // themselves. A kinematic body against a trigger still passes, so driven objects can set off
    // zones.
    if (ia->kind != K::Body && ib->kind != K::Body) return false;
    if (ia->kind == K::Body && ib->kind == K::Body && ia->kinematic && ib->kinematic) return false;
    if ((ia->kinematic && ib->kind == K::Static) || (ib->kinematic && ia->kind == K::Static)) return false;
    if (ia->kind == K::Trigger && ia->body && ia->body == ib->body) return false;
    if (ib->kind == K::Trigger && ib->body && ib->body == ia->body) return false;
    // Reads the ignore lists that SetObjectIgnore keeps on both objects.
    if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;
    return LayersCollide(ia->layer, ib->layer);
}

// Writes both rows, so LayersCollide need read only one: for layers 3 and 8, bit 8 of row 3 and
// bit 3 of row 8 change together.
void BulletPhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= engine::kMaxLayers || b >= engine::kMaxLayers) {
        engine::Log::Warning("physics layers go from 0 to 31; the layer pair is left as it was");
        return;
    }
    if (collide) {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    } else {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    }
}

bool BulletPhysicsWorld::LayersCollide(int a, int b) const {
    // The range check also guards the shift below; a layer outside the table collides with
    // everything.
    if (a < 0 || b < 0 || a >= engine::kMaxLayers || b >= engine::kMaxLayers) return true;
    return (layerMatrix_[a] >> b) & 1u;
}

void BulletPhysicsWorld::SetGravity(engine::Vec3 g) { world_->setGravity(ToBt(g)); }

ColliderRec* BulletPhysicsWorld::RecordOf(const engine::Collider& c) const {
    return static_cast<ColliderRec*>(c.physicsHandle());
}
BodyRec* BulletPhysicsWorld::RecordOf(const engine::Rigidbody& b) const {
    return static_cast<BodyRec*>(b.physicsHandle());
}

btTransform BulletPhysicsWorld::ColliderPose(engine::Collider& c) const {
    auto& t = c.transform();
    engine::Vec3 at;
    engine::Quat rotation;
    t.WorldPose(at, rotation);
    return ToBt(at + rotation.Rotate(engine::Scale(c.center, t.localScale)), rotation);
}

// ---- bodies ----

// Components set their fields right after they are added, so what a body or a
// collider is gets read when Bullet first needs it: at the next step or query.
void BulletPhysicsWorld::AddBody(engine::Rigidbody& rb) {
    if (RecordOf(rb)) return;
    auto rec = std::make_unique<BodyRec>();
    BodyRec* b = rec.get();
    b->rb = &rb;
    b->root = &rb.transform();
    b->id = nextId_++;
    b->compound = std::make_unique<btCompoundShape>(true, 4);
    // Stands in as the compound's child while the body has no solids, so that the compound is
    // never empty.
    b->placeholder = std::make_unique<btSphereShape>(0.05f);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b->compound.get());
    b->body = std::make_unique<btRigidBody>(info);
    b->info.kind = ObjectInfo::Kind::Body;
    b->info.body = b;
    b->body->setUserPointer(&b->info);
    rb.SetPhysicsHandle(b);
    bodies_.push_back(std::move(rec));
    anyDirty_ = true;
}

// Runs once for a new body and takes over colliders that were set up before it. Colliders still
// pending are left out: SetUpCollider adds them right after, and taking them here too would list
// them twice.
void BulletPhysicsWorld::SetUpBody(BodyRec& b) {
    b.pending = false;
    b.dirty = true;
    // Colliders already in the world below this body now move with it.
    std::vector<engine::Collider*> below;
    b.rb->gameObject().GetComponentsInChildren<engine::Collider>(below);
    for (auto* c : below) {
        ColliderRec* cr = RecordOf(*c);
        if (!cr || cr->pending || c->attachedRigidbody() != b.rb) continue;
        // A trigger keeps its own object and only learns its body, so that ObjectsTouch can keep
        // the two apart.
        if (cr->isTrigger) {
            cr->body = &b;
            cr->info.body = &b;
        } else if (cr->isWheel) {
            cr->body = &b;
        } else {
            // The solid must stop being a static object before it becomes a child of the body, or
            // it would exist in the world twice.
            DropStaticObject(*cr);
            cr->body = &b;
            b.solids.push_back(cr);
        }
    }
}

// The order matters: vehicles and ignore lists hold pointers to the Bullet body, so they let go
// before it leaves the world and its record is erased.
void BulletPhysicsWorld::RemoveBody(engine::Rigidbody& rb) {
    BodyRec* b = RecordOf(rb);
    if (!b) return;
    for (auto* v : b->vehicles) v->Detach();
    b->vehicles.clear();
    ClearObjectIgnores(b->body.get());
    if (b->body->isInWorld()) world_->removeRigidBody(b->body.get());
    // Its colliders stay, as part of the static world or of a body further up.
    std::vector<ColliderRec*> orphans = b->solids;
    for (auto& c : colliders_)
        if (c->body == b && (c->isTrigger || c->isWheel)) {
            c->body = nullptr;
            c->info.body = nullptr;
        }
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& p) { return p.get() == b; });
    // With the handle cleared, RecordOf gives null for this component, so the loop below cannot
    // hand a collider back to the body being removed.
    rb.SetPhysicsHandle(nullptr);
    bodies_.erase(it);
    for (auto* c : orphans) {
        c->body = nullptr;
        engine::Rigidbody* other = c->collider->attachedRigidbody();
        BodyRec* ob = other ? RecordOf(*other) : nullptr;
        if (ob) {
            c->body = ob;
            ob->solids.push_back(c);
            ob->dirty = anyDirty_ = true;
        } else {
            MakeStaticObject(*c);
        }
    }
}

void BulletPhysicsWorld::BodyChanged(engine::Rigidbody& rb) {
    if (BodyRec* b = RecordOf(rb)) b->dirty = anyDirty_ = true;
}

// Bodies come first, then colliders, then rebuilds. This way a collider joins its body exactly
// once, and a body with ten new colliders is rebuilt once rather than ten times.
void BulletPhysicsWorld::ProcessDirty() {
    if (!anyDirty_) return;
    // Cleared before the work, so a mark made along the way survives for the next call.
    anyDirty_ = false;
    for (auto& b : bodies_)
        if (b->pending) SetUpBody(*b);
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]->pending) SetUpCollider(*colliders_[i]);
    for (auto& b : bodies_)
        if (b->dirty) Rebuild(*b);
}

// Makes the Bullet body afresh from the component's fields and its solids. It leaves the world
// first, because Bullet sorts a body by its flags, mass and shape on the way in.
void BulletPhysicsWorld::Rebuild(BodyRec& b) {
    b.dirty = false;
    engine::Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    // A rebuild should not wake a body at rest. A parked body also carries the sleeping state, but
    // only to save work, so it does not count as asleep.
    bool wasAsleep = !b.parked && body.getActivationState() == ISLAND_SLEEPING;
    b.parked = false;
    if (body.isInWorld()) world_->removeRigidBody(&body);

    // Children are added in this order, so child index i in a ray hit or contact is solids[i].
    // Raycast and DetectTriggers rely on it.
    std::sort(b.solids.begin(), b.solids.end(), [](auto* x, auto* y) { return x->id < y->id; });
    while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    engine::Transform& root = rb.transform();
    engine::Quat rootRot = root.rotation();
    engine::Quat inv = rootRot.Conjugate();
    engine::Vec3 rootPos = root.position();
    b.com = ToBt(rb.centerOfMass);
    for (auto* c : b.solids) {
        // The old shape is destroyed here, which is why the compound was emptied first: it holds
        // bare pointers to its children.
        c->shape = MakeShape(*c->collider);
        engine::Transform& t = c->collider->transform();
        engine::Vec3 centre = t.TransformPoint(c->collider->center);
        // Children are placed relative to the centre of mass, not the root: a collider 1 above the
        // root with a centre of mass at -0.5 sits at local y 1.5.
        engine::Vec3 local = inv.Rotate(centre - rootPos) - rb.centerOfMass;
        engine::Quat localRot = (inv * t.rotation()).Normalized();
        c->shape->setUserPointer(c);
        b.compound->addChildShape(ToBt(local, localRot), c->shape.get());
    }
    if (b.solids.empty()) b.compound->addChildShape(btTransform::getIdentity(), b.placeholder.get());
    b.compound->recalculateLocalAabb();

    b.info.layer = rb.gameObject().layer();
    b.info.kinematic = rb.isKinematic;
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // The placeholder gives the body a size but must not push anything.
    if (b.solids.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (rb.isKinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags);
        // Bullet treats a mass of 0 as immovable, so a dynamic body with no positive mass gets 1.
        btScalar mass = rb.mass > 0 ? rb.mass : 1;
        btVector3 inertia(0, 0, 0);
        b.compound->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.forceActivationState(b.neverSleep ? DISABLE_DEACTIVATION : (wasAsleep ? ISLAND_SLEEPING : ACTIVE_TAG));
    }
    body.setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
    body.updateInertiaTensor();
    btTransform pose = ToBt(rootPos, rootRot);
    // The body's frame is the root's pose shifted to the centre of mass; WriteBack undoes this
    // shift.
    btTransform bodyPose = pose * btTransform(btQuaternion::getIdentity(), b.com);
    body.setWorldTransform(bodyPose);
    // Both poses are set alike, so that a kinematic body's rebuild is not read as a move with a
    // velocity.
    body.setInterpolationWorldTransform(bodyPose);
    // Holds the root's pose without the shift, since SyncFromTransforms compares it with the
    // transform to notice moves by game code.
    b.written = pose;
    // addRigidBody gives a dynamic body the world's gravity unless this flag is set, so it must be
    // in place before the body is added.
    if (!rb.useGravity || rb.isKinematic) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    else body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    world_->addRigidBody(&body);
    // Clears a gravity left from an earlier time in the world; the flag only stops a new one from
    // being set.
    if (!rb.useGravity || rb.isKinematic) body.setGravity(btVector3(0, 0, 0));

    // Ignore pairs between whole objects follow the colliders the body now has.
    ReapplyIgnores([&](ColliderRec& x, ColliderRec& y) { return x.body == &b || y.body == &b; }, false);
}

// ---- colliders ----

void BulletPhysicsWorld::AddCollider(engine::Collider& c) {
    if (RecordOf(c)) return;
    auto rec = std::make_unique<ColliderRec>();
    ColliderRec* cr = rec.get();
    cr->collider = &c;
    cr->self = &c.gameObject();
    cr->id = nextId_++;
    c.SetPhysicsHandle(cr);
    colliderById_[cr->id] = cr;
    colliders_.push_back(std::move(rec));
    anyDirty_ = true;
}

// Sorts a new collider into one of three roles. A wheel gets no Bullet object, just an id that its
// ray checks against the ignore pairs; a trigger has its own object even below a body; a solid
// joins its body or the static world.
void BulletPhysicsWorld::SetUpCollider(ColliderRec& c) {
    c.pending = false;
    // Remembered so that SyncFromTransforms can notice when the object is hung somewhere else.
    c.parent = c.collider->gameObject().parent();
    c.isTrigger = c.collider->isTrigger;
    c.isWheel = c.collider->shape() == engine::ColliderShape::Wheel;
    engine::Rigidbody* rb = c.collider->attachedRigidbody();
    BodyRec* b = rb ? RecordOf(*rb) : nullptr;
    c.body = b;
    if (c.isWheel) return;
    if (c.isTrigger) {
        MakeStaticObject(c);
    } else if (b) {
        b->solids.push_back(&c);
        b->dirty = true;
    } else {
        MakeStaticObject(c);
    }
}

// Serves free solids and triggers alike. A collider without a solid shape leaves here with no
// object, which the rest of the code tests for.
void BulletPhysicsWorld::MakeStaticObject(ColliderRec& c) {
    c.shape = MakeShape(*c.collider);
    if (!c.shape) return;
    c.object = std::make_unique<btCollisionObject>();
    objectsStale_ = true;
    c.object->setCollisionShape(c.shape.get());
    c.info.kind = c.isTrigger ? ObjectInfo::Kind::Trigger : ObjectInfo::Kind::Static;
    c.info.collider = &c;
    c.info.body = c.isTrigger ? c.body : nullptr;
    c.info.layer = c.collider->gameObject().layer();
    c.object->setUserPointer(&c.info);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    // Static parts sleep (their boxes are only refreshed when they move); triggers
    // stay awake so a body that has come to rest inside one stays inside.
    c.object->forceActivationState(c.isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c.lastPose = ColliderPose(*c.collider);
    c.posedFrom.clear();  // worked out afresh at the next step
    c.object->setWorldTransform(c.lastPose);
    world_->addCollisionObject(c.object.get());
    // The object joined the world before its ignore list was filled, so pairs may already have
    // formed; passing true makes it leave and rejoin to drop them.
    ReapplyIgnores([&](ColliderRec& x, ColliderRec& y) { return &x == &c || &y == &c; }, true);
}

// Other objects' ignore lists point at this one, so they are cleared while it still exists. The
// object goes before the shape it points to.
void BulletPhysicsWorld::DropStaticObject(ColliderRec& c) {
    if (!c.object) return;
    objectsStale_ = true;
    ClearObjectIgnores(c.object.get());
    world_->removeCollisionObject(c.object.get());
    c.object.reset();
    c.shape.reset();
}

void BulletPhysicsWorld::RemoveCollider(engine::Collider& c) {
    ColliderRec* cr = RecordOf(c);
    if (!cr) return;
    // Its ignore pairs end with it; so do the trigger contacts it was part of, silently.
    auto gone = [&](uint64_t key) { return Unpack(key).first == cr->id || Unpack(key).second == cr->id; };
    for (auto it = ignored_.begin(); it != ignored_.end();) it = gone(*it) ? ignored_.erase(it) : std::next(it);
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(), gone), touching_.end());
    DropStaticObject(*cr);
    if (cr->body && !cr->isTrigger && !cr->isWheel) {
        auto& s = cr->body->solids;
        // The list shrinks now, but the compound changes only at the next rebuild, for which the
        // body is marked.
        s.erase(std::remove(s.begin(), s.end(), cr), s.end());
        cr->body->dirty = anyDirty_ = true;
    }
    colliderById_.erase(cr->id);
    objectsStale_ = true;
    c.SetPhysicsHandle(nullptr);
    // Frees the record, so this comes last: the lines above still use it and its id.
    colliders_.erase(std::find_if(colliders_.begin(), colliders_.end(), [&](auto& p) { return p.get() == cr; }));
}

// The collider gets a new id, so its partners are noted before RemoveCollider erases the old keys.
// Id 5 with keys (2, 5) and (5, 9) notes 2 and 9; registered again as 12, it ends with (2, 12) and
// (9, 12). A trigger contact that goes on is reported as a new enter.
void BulletPhysicsWorld::ColliderChanged(engine::Collider& c) {
    // Simplest to register it afresh; its ignore pairs are kept.
    ColliderRec* cr = RecordOf(c);
    if (!cr) return;
    std::vector<int> partners;
    for (uint64_t key : ignored_) {
        auto [x, y] = Unpack(key);
        if (x == cr->id) partners.push_back(y);
        else if (y == cr->id) partners.push_back(x);
    }
    RemoveCollider(c);
    AddCollider(c);
    ProcessDirty();
    ColliderRec* now = RecordOf(c);
    for (int p : partners)
        if (auto it = colliderById_.find(p); it != colliderById_.end() && now)
            IgnoreCollision(c, *it->second->collider, true);
}

// ---- ignore pairs ----

btCollisionObject* BulletPhysicsWorld::ObjectOf(ColliderRec& c) const {
    if (c.isWheel) return nullptr;
    if (c.object) return c.object.get();
    if (c.body && !c.isTrigger) return c.body->body.get();
    return nullptr;
}

void BulletPhysicsWorld::SolidsOf(btCollisionObject* o, std::vector<ColliderRec*>& out) const {
    out.clear();
    ObjectInfo* info = InfoOf(o);
    if (!info) return;
    if (info->kind == ObjectInfo::Kind::Body) out = info->body->solids;
    else out.push_back(info->collider);
}

bool BulletPhysicsWorld::IgnoredPair(int a, int b) const { return ignored_.count(PairKey(a, b)) != 0; }

// Game code ignores collider pairs, but Bullet can only ignore whole objects. For a car with two
// solids and a wall, one ignored pair changes nothing in Bullet; the second one switches the two
// objects off. Allowing either pair again switches them back on.
void BulletPhysicsWorld::ApplyObjectIgnore(ColliderRec& a, ColliderRec& b, bool readd) {
    btCollisionObject* oa = ObjectOf(a);
    btCollisionObject* ob = ObjectOf(b);
    // Two solids of one body share an object, which cannot collide with itself.
    if (!oa || !ob || oa == ob) return;
    // Whole objects stop touching once every pair of their solid colliders is ignored.
    SolidsOf(oa, scratch_);
    SolidsOf(ob, scratch2_);
    bool all = !scratch_.empty() && !scratch2_.empty();
    for (auto* x : scratch_)
        for (auto* y : scratch2_)
            if (!IgnoredPair(x->id, y->id)) all = false;
    SetObjectIgnore(oa, ob, all, readd);
}

// Keeps the relation on both sides: each object's info lists the other, and so does Bullet.
// ClearObjectIgnores needs this to find everyone who points at an object.
void BulletPhysicsWorld::SetObjectIgnore(btCollisionObject* a, btCollisionObject* b, bool on, bool readd) {
    ObjectInfo* ia = InfoOf(a);
    ObjectInfo* ib = InfoOf(b);
    auto& la = ia->ignoring;
    bool has = std::find(la.begin(), la.end(), b) != la.end();
    // Stops a repeated call from adding a second entry to the lists.
    if (has == on) return;
    if (on) {
        la.push_back(b);
        ib->ignoring.push_back(a);
    } else {
        la.erase(std::remove(la.begin(), la.end(), b), la.end());
        ib->ignoring.erase(std::remove(ib->ignoring.begin(), ib->ignoring.end(), a), ib->ignoring.end());
    }
    a->setIgnoreCollisionCheck(b, on);
    b->setIgnoreCollisionCheck(a, on);
    // Leaving and rejoining drops the pair's contacts, or lets the pair be found again.
    if (readd) ReaddObject(ia->kind == ObjectInfo::Kind::Body ? a : b);
}

void BulletPhysicsWorld::ReaddObject(btCollisionObject* o) {
    // Without a broadphase handle the object is not in the world, and adding it here would be too
    // early.
    if (!o->getBroadphaseHandle()) return;
    if (auto* rb = btRigidBody::upcast(o); rb && InfoOf(o)->kind == ObjectInfo::Kind::Body) {
        world_->removeRigidBody(rb);
        world_->addRigidBody(rb);  // keeps its gravity: BT_DISABLE_WORLD_GRAVITY is set where needed
    } else {
        world_->removeCollisionObject(o);
        world_->addCollisionObject(o);
    }
}

template <typename Pred>
void BulletPhysicsWorld::ReapplyIgnores(Pred which, bool readd) {
    for (uint64_t key : ignored_) {
        auto [x, y] = Unpack(key);
        auto ix = colliderById_.find(x), iy = colliderById_.find(y);
        if (ix == colliderById_.end() || iy == colliderById_.end()) continue;
        if (which(*ix->second, *iy->second)) ApplyObjectIgnore(*ix->second, *iy->second, readd);
    }
}

void BulletPhysicsWorld::ClearObjectIgnores(btCollisionObject* o) {
    ObjectInfo* info = InfoOf(o);
    if (!info) return;
    // A copy, because SetObjectIgnore removes entries from the original during the loop. The
    // collider pairs in ignored_ stay, so ReapplyIgnores can restore the relation for a later
    // object.
    std::vector<btCollisionObject*> list = info->ignoring;
    for (auto* other : list) SetObjectIgnore(o, other, false, false);
}

void BulletPhysicsWorld::IgnoreCollision(engine::Collider& a, engine::Collider& b, bool ignore) {
    ColliderRec* ra = RecordOf(a);
    ColliderRec* rb = RecordOf(b);
    if (!ra || !rb) {
        engine::Log::Warning("collisions can only be ignored between two active colliders");
        return;
    }
    if (ra == rb) return;
    // Both colliders need their Bullet objects before the ignore can be applied to them. The key
    // is then stored first, because ApplyObjectIgnore reads ignored_ to decide.
    ProcessDirty();
    uint64_t key = PairKey(ra->id, rb->id);
    if (ignore) ignored_.insert(key);
    else ignored_.erase(key);
    ApplyObjectIgnore(*ra, *rb, true);
}

bool BulletPhysicsWorld::GetIgnoreCollision(const engine::Collider& a, const engine::Collider& b) const {
    ColliderRec* ra = RecordOf(a);
    ColliderRec* rb = RecordOf(b);
    return ra && rb && IgnoredPair(ra->id, rb->id);
}

// ---- body state ----

// A parked body's velocity is worked out when asked, from its last move, as Bullet
// would have worked it out.
void BulletPhysicsWorld::ParkedVelocity(const BodyRec& b, btVector3& linear, btVector3& angular) const {
    btTransformUtil::calculateVelocity(b.body->getInterpolationWorldTransform(), b.body->getWorldTransform(), stepLength_,
                                       linear, angular);
}

engine::Vec3 BulletPhysicsWorld::Velocity(const engine::Rigidbody& rb) const {
    BodyRec* b = RecordOf(rb);
    if (b && b->parked) {
        btVector3 linear, angular;
        ParkedVelocity(*b, linear, angular);
        return FromBt(linear);
    }
    return b ? FromBt(b->body->getLinearVelocity()) : engine::Vec3{};
}
void BulletPhysicsWorld::SetVelocity(engine::Rigidbody& rb, engine::Vec3 v) {
    if (BodyRec* b = RecordOf(rb)) {
        b->body->setLinearVelocity(ToBt(v));
        // A sleeping body would not act on its new velocity, so it is woken; setting zero is no
        // reason to wake one.
        if (v.LengthSquared() > 0) b->body->activate(true);
    }
}
engine::Vec3 BulletPhysicsWorld::AngularVelocity(const engine::Rigidbody& rb) const {
    BodyRec* b = RecordOf(rb);
    if (b && b->parked) {
        btVector3 linear, angular;
        ParkedVelocity(*b, linear, angular);
        return FromBt(angular);
    }
    return b ? FromBt(b->body->getAngularVelocity()) : engine::Vec3{};
}
void BulletPhysicsWorld::SetAngularVelocity(engine::Rigidbody& rb, engine::Vec3 w) {
    if (BodyRec* b = RecordOf(rb)) {
        b->body->setAngularVelocity(ToBt(w));
        if (w.LengthSquared() > 0) b->body->activate(true);
    }
}
void BulletPhysicsWorld::AddForce(engine::Rigidbody& rb, engine::Vec3 f, engine::ForceMode mode) {
    BodyRec* b = RecordOf(rb);
    // Bullet moves a kinematic body by its pose alone, so a force has no place there.
    if (!b || rb.isKinematic) return;
    btScalar m = b->body->getMass();
    switch (mode) {
        case engine::ForceMode::Force: b->body->applyCentralForce(ToBt(f)); break;
        // Bullet divides by the mass again, so the result does not depend on it: 2 on a 1200 kg
        // body is applied as 2400 N. VelocityChange does the same with an impulse.
        case engine::ForceMode::Acceleration: b->body->applyCentralForce(ToBt(f * m)); break;
        case engine::ForceMode::Impulse: b->body->applyCentralImpulse(ToBt(f)); break;
        case engine::ForceMode::VelocityChange: b->body->applyCentralImpulse(ToBt(f * m)); break;
    }
    b->body->activate(true);
}
void BulletPhysicsWorld::AddTorque(engine::Rigidbody& rb, engine::Vec3 t, engine::ForceMode mode) {
    BodyRec* b = RecordOf(rb);
    if (!b || rb.isKinematic) return;
    switch (mode) {
        case engine::ForceMode::Force:
        case engine::ForceMode::Acceleration: b->body->applyTorque(ToBt(t)); break;
        case engine::ForceMode::Impulse:
        case engine::ForceMode::VelocityChange: b->body->applyTorqueImpulse(ToBt(t)); break;
    }
    b->body->activate(true);
}
void BulletPhysicsWorld::Sleep(engine::Rigidbody& rb) {
    BodyRec* b = RecordOf(rb);
    if (!b || rb.isKinematic) return;
    // The velocities are zeroed too, otherwise the body would carry on with its old motion once
    // woken.
    b->body->setLinearVelocity(btVector3(0, 0, 0));
    b->body->setAngularVelocity(btVector3(0, 0, 0));
    b->body->forceActivationState(ISLAND_SLEEPING);
}
void BulletPhysicsWorld::WakeUp(engine::Rigidbody& rb) {
    BodyRec* b = RecordOf(rb);
    if (!b) return;
    // Forced, because Bullet's plain setter does not leave every state. Bodies that must stay
    // awake get their permanent state back rather than one that may time out.
    b->body->forceActivationState(b->neverSleep || rb.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    b->body->activate(true);
}
bool BulletPhysicsWorld::IsSleeping(const engine::Rigidbody& rb) const {
    BodyRec* b = RecordOf(rb);
    // Parking borrows Bullet's sleeping state to save work; to the game such a body is still
    // moving.
    return b && !b->parked && !b->body->isActive();
}

// ---- the step ----

void BulletPhysicsWorld::SyncFromTransforms() {
    movers_.clear();
    // Collects the boxes of the dynamic bodies, two entries each, lower corner then upper.
    // FarFromMovers measures against these.
    for (auto& b : bodies_)
        if (!b->info.kinematic && b->body->getBroadphaseHandle()) {
            movers_.push_back(b->body->getBroadphaseHandle()->m_aabbMin);
            movers_.push_back(b->body->getBroadphaseHandle()->m_aabbMax);
        }
    for (auto& bp : bodies_) {
        BodyRec& b = *bp;
        engine::Transform& t = *b.root;
        btTransform pose = WorldPoseOf(t);
        btTransform bodyPose = pose * btTransform(btQuaternion::getIdentity(), b.com);
        // Bullet works out a kinematic body's velocity from its move; a jump is a teleport.
        const bool jump = (bodyPose.getOrigin() - b.body->getWorldTransform().getOrigin()).length2() > 25;
        if (b.info.kinematic && b.body->isInWorld() && FarFromMovers(bodyPose.getOrigin())) {
            // Parked (the traffic on the far side of the city): nothing it could touch
            // is near, so Bullet need not work out its velocity; its box is kept up to
            // date for rays and triggers. It keeps its last move as where it comes
            // from, so near a moving body again it takes part with the right velocity.
            bool moved = !b.parked || !(bodyPose == b.body->getWorldTransform());
            if (!b.parked || b.body->getActivationState() != ISLAND_SLEEPING) b.body->forceActivationState(ISLAND_SLEEPING);
            b.parked = true;
            b.body->setInterpolationWorldTransform(jump ? bodyPose : b.body->getWorldTransform());
            b.body->setWorldTransform(bodyPose);
            // Bullet refreshes the boxes of active objects only, so a sleeping one has to be
            // refreshed by hand.
            if (moved) world_->updateSingleAabb(b.body.get());
            b.written = pose;
        } else if (b.info.kinematic) {
            if (b.parked) {
                // Where it was at the last step: its first velocity is that of one move.
                b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
                b.body->forceActivationState(DISABLE_DEACTIVATION);
            }
            b.parked = false;
            b.body->setWorldTransform(bodyPose);
            if (jump) b.body->setInterpolationWorldTransform(bodyPose);
            b.written = pose;
        } else if (!SamePose(pose, b.written)) {
            // Moved by game code: a teleport.
            b.body->setWorldTransform(bodyPose);
            b.body->setInterpolationWorldTransform(bodyPose);
            b.body->activate(true);
            world_->updateSingleAabb(b.body.get());
            b.written = pose;
        }
    }
    // Colliders that have their own object are listed apart, so solids inside bodies and wheels
    // cost nothing here. A drop during the loop only marks the list as stale, which is why each
    // entry is checked again below.
    if (objectsStale_) {
        objectsStale_ = false;
        objects_.clear();
        for (auto& c : colliders_)
            if (c->object) objects_.push_back(c.get());
    }
    for (ColliderRec* cp : objects_) {
        ColliderRec& c = *cp;
        if (!c.object) continue;  // dropped on the way
        if (c.self->parent() != c.parent) {
            Reattach(c);  // moved under (or out from) a body, like a zone hung on a car
            if (!c.object) continue;
        }
        // Most of these are the still city: its local poses are checked, not its world poses worked out.
        if (PosedFromUnchanged(c)) continue;
        btTransform pose = ColliderPose(*c.collider);
        // Noted even if the world pose turns out the same, so that the next step can take the
        // cheap check.
        NotePosedFrom(c);
        if (SamePose(pose, c.lastPose)) continue;
        c.lastPose = pose;
        c.object->setWorldTransform(pose);
        world_->updateSingleAabb(c.object.get());
    }
}

// True when the point lies outside every mover's box widened by 20 on each side. For a box from x
// 10 to 14, a point at x 33 is still near and one at 35 is far, whatever y and z are. With no
// movers, everything is far.
bool BulletPhysicsWorld::FarFromMovers(const btVector3& at) const {
    // Farther than a body covers in many steps, and than the size of a car.
    constexpr btScalar kParkDistance = 20;
    for (size_t i = 0; i < movers_.size(); i += 2) {
        const btVector3 &lo = movers_[i], &hi = movers_[i + 1];
        if (at.x() > lo.x() - kParkDistance && at.x() < hi.x() + kParkDistance && at.y() > lo.y() - kParkDistance &&
            at.y() < hi.y() + kParkDistance && at.z() > lo.z() - kParkDistance && at.z() < hi.z() + kParkDistance)
            return false;
    }
    return true;
}

// Walks from the collider's object to the root alongside the noted links. A changed local pose, a
// different ancestor, or a chain grown shorter or longer gives false, as does an empty note, which
// means nothing was noted yet. A noted transform is compared by address and never read through, so
// it may be gone by now.
bool BulletPhysicsWorld::PosedFromUnchanged(const ColliderRec& c) {
    if (c.posedFrom.empty() || c.collider->center != c.posedCentre) return false;
    const engine::GameObject* o = c.self;
    for (const ColliderRec::Link& link : c.posedFrom) {
        if (!o) return false;
        const engine::Transform& t = o->transform();
        if (&t != link.transform || t.localPosition != link.position || t.localRotation != link.rotation ||
            t.localScale != link.scale)
            return false;
        o = o->parent();
    }
    return o == nullptr;
}

// Runs from the object itself up to the root, the order in which PosedFromUnchanged reads the
// links back.
void BulletPhysicsWorld::NotePosedFrom(ColliderRec& c) {
    c.posedFrom.clear();
    c.posedCentre = c.collider->center;
    for (const engine::GameObject* o = &c.collider->gameObject(); o; o = o->parent()) {
        const engine::Transform& t = o->transform();
        c.posedFrom.push_back({&t, t.localPosition, t.localScale, t.localRotation});
    }
}

void BulletPhysicsWorld::Reattach(ColliderRec& c) {
    c.parent = c.collider->gameObject().parent();
    engine::Rigidbody* rb = c.collider->attachedRigidbody();
    BodyRec* b = rb ? RecordOf(*rb) : nullptr;
    // A new parent with the same rigidbody above it, or still none, changes nothing but the pose,
    // which the caller checks next.
    if (b == c.body) return;
    c.body = b;
    if (c.isTrigger) {
        c.info.body = b;
        // Contacts with its new body are not contacts any more; they end silently.
        touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                       [&](uint64_t key) {
                                           auto it = colliderById_.find(Unpack(key).second);
                                           // Matches contacts of this trigger with solids of the
                                           // new body only; those with other bodies go on.
                                           return Unpack(key).first == c.id && it != colliderById_.end() &&
                                                  it->second->body == b && b;
                                       }),
                        touching_.end());
        // Rejoining makes Bullet ask the filter again, now that the trigger's body has changed.
        ReaddObject(c.object.get());
    } else if (b) {
        DropStaticObject(c);
        b->solids.push_back(&c);
        // The solid joins the compound at the next ProcessDirty.
        b->dirty = anyDirty_ = true;
    }
}

// Copies the result of the step to the transforms. Kinematic bodies are left out because game code
// drives them, sleeping ones because they have not moved.
void BulletPhysicsWorld::WriteBack() {
    for (auto& bp : bodies_) {
        BodyRec& b = *bp;
        if (b.info.kinematic || !b.body->isActive()) continue;
        // Shifts back from the centre of mass to the root, the reverse of what Rebuild does.
        btTransform pose = b.body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -b.com);
        engine::Transform& t = b.rb->transform();
        t.SetPosition(FromBt(pose.getOrigin()));
        t.SetRotation(FromBt(pose.getRotation()));
        // What the transform now holds, read back the way the next sync reads it.
        b.written = WorldPoseOf(t);
    }
}

// Turns Bullet's contacts into enter and exit events. It gathers this step's touching pairs, sorts
// them, and compares them with the pairs of the step before.
void BulletPhysicsWorld::DetectTriggers() {
    touchingNow_.clear();
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        ObjectInfo* i0 = InfoOf(m->getBody0());
        ObjectInfo* i1 = InfoOf(m->getBody1());
        if (!i0 || !i1) continue;
        bool t0 = i0->kind == ObjectInfo::Kind::Trigger;
        bool t1 = i1->kind == ObjectInfo::Kind::Trigger;
        // Exactly one side must be a trigger; ordinary contacts are not reported.
        if (t0 == t1) continue;
        ObjectInfo* trig = t0 ? i0 : i1;
        ObjectInfo* other = t0 ? i1 : i0;
        if (other->kind != ObjectInfo::Kind::Body || other->body->solids.empty()) continue;
        auto& solids = other->body->solids;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // Bullet keeps points that are close but still apart; these do not count as touching.
            if (pt.getDistance() > 0) continue;
            int child = t0 ? pt.m_index1 : pt.m_index0;
            // An index that names no solid falls back to the first, which exists because empty
            // bodies were skipped above.
            if (child < 0 || child >= int(solids.size())) child = 0;
            // Here the trigger's id is always in the high half, unlike in PairKey, so that Unpack
            // can tell the two roles apart.
            touchingNow_.push_back((uint64_t(uint32_t(trig->collider->id)) << 32) | uint32_t(solids[child]->id));
        }
    }
    std::sort(touchingNow_.begin(), touchingNow_.end());
    touchingNow_.erase(std::unique(touchingNow_.begin(), touchingNow_.end()), touchingNow_.end());

    events_.clear();
    size_t a = 0, b = 0;
    // Merges two sorted lists. With A, B before and B, C now, A is reported as an exit and C as an
    // enter, while B stays silent. touching_ must therefore remain sorted, which the removals in
    // RemoveCollider and Reattach respect.
    while (a < touching_.size() || b < touchingNow_.size()) {
        if (b == touchingNow_.size() || (a < touching_.size() && touching_[a] < touchingNow_[b])) {
            events_.push_back({Unpack(touching_[a]).first, Unpack(touching_[a]).second, false});
            ++a;
        } else if (a == touching_.size() || touchingNow_[b] < touching_[a]) {
            events_.push_back({Unpack(touchingNow_[b]).first, Unpack(touchingNow_[b]).second, true});
            ++b;
        } else {
            ++a;
            ++b;
        }
    }
    // Swapped before any event is sent, so that a collider removed by a handler is taken out of
    // the current list.
    touching_.swap(touchingNow_);
    // Components told about one contact may switch others off: look each side up again.
    for (size_t e = 0; e < events_.size(); ++e) {
        auto it = colliderById_.find(events_[e].trigger);
        auto io = colliderById_.find(events_[e].other);
        if (it == colliderById_.end() || io == colliderById_.end()) continue;
        SendTrigger(*it->second->collider, *io->second->collider, events_[e].enter);
    }
}

// The order is fixed: pending changes first, so that bodies exist; then the transforms; then the
// step and the way back, so that trigger handlers see the new poses. The last ProcessDirty applies
// what those handlers changed.
void BulletPhysicsWorld::FixedStep(float dt) {
    ProcessDirty();
    SyncFromTransforms();
    // Also read by ParkedVelocity and by the vehicle's brake, which turns a force into an impulse
    // for one step.
    stepLength_ = dt;
    // With 0 substeps Bullet makes one step of exactly dt and saves up no leftover time.
    world_->stepSimulation(dt, 0);
    WriteBack();
    DetectTriggers();
    ProcessDirty();
}

// ---- rays ----

bool BulletPhysicsWorld::Raycast(engine::Vec3 origin, engine::Vec3 direction, float maxDistance,
                                 engine::RaycastHit* hit, int layerMask, bool hitTriggers) {
    ProcessDirty();
    engine::Vec3 d = direction.Normalized();
    if (d.LengthSquared() == 0 || maxDistance <= 0) return false;
    btVector3 from = ToBt(origin), to = ToBt(origin + d * maxDistance);
    struct Context {
        int layerMask;
        bool hitTriggers;
    } ctx{layerMask, hitTriggers};
    // Captures nothing, so it converts to the plain function pointer RayFilter asks for; its
    // settings travel through the context.
    auto accept = [](const btCollisionObject* o, const void* c) {
        auto* cx = static_cast<const Context*>(c);
        ObjectInfo* info = InfoOf(o);
        if (!info) return false;
        if (info->kind == ObjectInfo::Kind::Trigger && !cx->hitTriggers) return false;
        // Skips bodies that hold only the placeholder, which also means the lookup of the struck
        // solid below finds at least one.
        if (info->kind == ObjectInfo::Kind::Body && info->body->solids.empty()) return false;
        return ((cx->layerMask >> info->layer) & 1) != 0;
    };
    ExactRayHit rh;
    if (!ExactRayTest(*broadphase_, from, to, accept, &ctx, rh)) return false;
    if (hit) {
        ObjectInfo* info = InfoOf(rh.object);
        ColliderRec* c = info->collider;
        if (info->kind == ObjectInfo::Kind::Body) {
            auto& solids = info->body->solids;
            c = solids[(rh.child >= 0 && rh.child < int(solids.size())) ? rh.child : 0];
        }
        hit->collider = c ? c->collider : nullptr;
        // The fraction runs from 0 to 1 along the ray, so 0.25 of 40 gives 10.
        hit->distance = float(rh.fraction) * maxDistance;
        hit->point = origin + d * hit->distance;
        hit->normal = FromBt(rh.normal).Normalized();
    }
    return true;
}

// Called by a vehicle's destructor, so that no chassis record keeps a pointer to it. It looks
// through all the bodies and does nothing if the vehicle is not listed.
void BulletPhysicsWorld::ForgetVehicle(BulletVehicle* v) {
    for (auto& b : bodies_) {
        auto& vs = b->vehicles;
        vs.erase(std::remove(vs.begin(), vs.end(), v), vs.end());
    }
}

std::shared_ptr<engine::PhysicsWorld> MakeBulletPhysicsWorld() { return std::make_shared<BulletPhysicsWorld>(); }

engine::PhysicsWorld& InstallBulletPhysics(engine::Engine& engine) {
    // An engine that already has a physics world keeps it, so calling this twice adds no second
    // one.
    if (auto* w = engine::PhysicsWorld::Of(engine)) return *w;
    auto w = MakeBulletPhysicsWorld();
    engine.AddSystem(w);
    return *w;
}

}  // namespace backends

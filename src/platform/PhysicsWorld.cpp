/*
 * Steps a flat Box2D simulation and keeps it in agreement with the scene's Transforms. Bodies and
 * colliders remember the pose last exchanged, so a difference shows which side moved: SyncMoved
 * carries changes made by code in, WriteBack carries the simulation's out. Trigger events come
 * from comparing two sorted pair lists and are delivered only after both steps, when callbacks can
 * change the world. Attach and Detach tie each collider to its object's body or to a static body
 * of its own, and run again when that body comes or goes.
 */
#include "platform/PhysicsWorld.h"

#include "platform/Collider.h"
#include "platform/PhysicsBody.h"
#include "platform/RuntimeAssert.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Attach put this address into the fixture's user data.
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// A yaw of 90 degrees becomes about -1.571 radians; WriteBack applies the inverse.
float AngleOfYaw(float yawDegrees) {
    return -yawDegrees * Mathf::kDeg2Rad;
}
} // namespace

// Gravity is zero because the simulated plane is the ground itself. The reserved sizes are
// starting capacities, not limits.
PhysicsWorld::PhysicsWorld(Scene& scene)
    : _scene(scene), _world(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    _bodies.reserve(8);
    _colliders.reserve(64);
    _overlaps.reserve(32);
    _gathered.reserve(32);
    _events.reserve(32);
    _scene.AddStepHook(StepPhase::Physics, [this](float dt) { Step(dt); });
}

// Every collider and body has left by now: the scene disables its components before its services go.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Scene& scene) {
    return scene.Service<PhysicsWorld>();
}

// Box2D cannot create, destroy or move bodies during its step, so the methods that do so check
// this first.
void PhysicsWorld::AssertUnlocked() const {
    MOWFIELD_ASSERT(!_world->IsLocked(), "the physics world was changed from inside its own Box2D step");
}

PhysicsWorld::PlanePose PhysicsWorld::PoseOf(SceneObject& object) {
    const Transform& t = object.GetTransform();
    Vector3 p = t.Position();
    return {p.x, p.z, t.Rotation().Yaw()};
}

// ---- the step ----

void PhysicsWorld::Step(float dt) {
    // A nested step would rewrite _events while Deliver is still walking it.
    MOWFIELD_ASSERT(!_delivering, "PhysicsWorld stepped from inside one of its trigger callbacks");
    SyncMoved();
    // A zero, negative or NaN dt becomes 0: Box2D then moves no body but still updates its
    // contacts, so trigger changes are found even in a frame without time.
    _world->Step(dt > 0.0f ? dt : 0.0f, kVelocityIterations, kPositionIterations);
    WriteBack();
    GatherOverlaps();
    CompareOverlaps();
    Deliver();
}

void PhysicsWorld::SyncMoved() {
    for (PhysicsBody* body : _bodies) SyncBody(*body);
    for (Collider* c : _colliders) {
        // A collider carried by a PhysicsBody has no static body and moves with its carrier.
        if (!c->_staticBody) continue;
        PlanePose now = PoseOf(c->Object());
        // Exact comparison works because an untouched Transform yields the same floats again.
        // Height and scale are not compared.
        if (now.x == c->_syncedX && now.z == c->_syncedZ && now.yaw == c->_syncedYaw) continue;
        c->_staticBody->SetTransform(b2Vec2(now.x, now.z), AngleOfYaw(now.yaw));
        c->_syncedX = now.x;
        c->_syncedZ = now.z;
        c->_syncedYaw = now.yaw;
    }
}

// Does nothing when the plane pose is unchanged, so a move in y alone leaves the simulated body as
// it is.
void PhysicsWorld::SyncBody(PhysicsBody& body) {
    PlanePose now = PoseOf(body.Object());
    if (now.x == body._syncedX && now.z == body._syncedZ && now.yaw == body._syncedYaw) return;
    AssertUnlocked();
    float angle = AngleOfYaw(now.yaw);
    body._body->SetTransform(b2Vec2(now.x, now.z), angle);
    body._syncedX = now.x;
    body._syncedZ = now.z;
    body._syncedYaw = now.yaw;
    // Recorded as the simulation's pose too, or WriteBack would take this move for one made by the
    // step.
    body._bodyX = now.x;
    body._bodyY = now.z;
    body._bodyAngle = angle;
}

void PhysicsWorld::WriteBack() {
    for (PhysicsBody* body : _bodies) {
        const b2Vec2& p = body->_body->GetPosition();
        float angle = body->_body->GetAngle();
        // A body the step left in place does not touch its Transform, which avoids needless writes
        // and accumulated rounding.
        bool moved = p.x != body->_bodyX || p.y != body->_bodyY;
        bool turned = angle != body->_bodyAngle;
        if (!moved && !turned) continue;
        Transform& t = body->GetTransform();
        if (moved) t.SetPosition({p.x, t.Position().y, p.y});
        if (turned) {
            // Only the yaw belongs to the plane: turn about world up and keep any tilt the object has.
            Quaternion rotation = t.Rotation();
            // Example: a Box2D angle of -0.5236 is a yaw of 30 degrees; if the object's yaw is 10,
            // delta is 20. Multiplying from the left turns it about the world's up axis.
            float delta = -angle * Mathf::kRad2Deg - rotation.Yaw();
            t.SetRotation(Quaternion::AngleAxis(delta, Vector3::Up()) * rotation);
        }
        body->_bodyX = p.x;
        body->_bodyY = p.y;
        body->_bodyAngle = angle;
        // What the Transform reads back (after any parent's rounding), so SyncMoved sees no move of its own.
        PlanePose written = PoseOf(body->Object());
        body->_syncedX = written.x;
        body->_syncedZ = written.z;
        body->_syncedYaw = written.yaw;
    }
}

// Builds this step's trigger pairs from Box2D's contact list. A contact there only means that the
// fixtures' bounding boxes overlap, so the shapes are tested as well.
void PhysicsWorld::GatherOverlaps() {
    _gathered.clear();
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        // Contacts between two solid shapes are left to Box2D's solver; a pair counts once either
        // side is a trigger.
        if (!fa->IsSensor() && !fb->IsSensor()) continue;
        // Box2D updated this contact before moving the bodies; test it where they are now.
        if (!b2TestOverlap(fa->GetShape(), contact->GetChildIndexA(), fb->GetShape(),
                           contact->GetChildIndexB(), fa->GetBody()->GetTransform(),
                           fb->GetBody()->GetTransform()))
            continue;
        Collider* a = ColliderOf(fa);
        Collider* b = ColliderOf(fb);
        // The lower id goes first, so a pair has the same key whichever fixture Box2D lists as A.
        if (a->_id > b->_id) std::swap(a, b);
        _gathered.push_back({a->_id, b->_id, a, b});
    }
    std::sort(_gathered.begin(), _gathered.end());
}

// Two merge passes over sorted lists. With (1,4), (2,3) before and (2,3), (2,5) now, the first
// pass finds the exit of (1,4), the second the enter of (2,5), and (2,3) raises nothing. Both
// lists must be sorted by the same operator<.
void PhysicsWorld::CompareOverlaps() {
    _events.clear();
    // Exits first, so leaving one zone and entering the next in the same step ends inside the next.
    size_t i = 0, j = 0;
    while (i < _overlaps.size()) {
        if (j == _gathered.size() || _overlaps[i] < _gathered[j]) {
            _events.push_back({_overlaps[i++], false});
        } else if (_gathered[j] < _overlaps[i]) {
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    i = 0;
    j = 0;
    while (j < _gathered.size()) {
        if (i == _overlaps.size() || _gathered[j] < _overlaps[i]) {
            _events.push_back({_gathered[j++], true});
        } else if (_overlaps[i] < _gathered[j]) {
            ++i;
        } else {
            ++i;
            ++j;
        }
    }
    // Swapped before Deliver, so a collider removed by a callback is erased from the list that the
    // next step compares against.
    _overlaps.swap(_gathered);
}

void PhysicsWorld::Deliver() {
    // Clears the flag on every way out, an exception included; otherwise the next Step would fail
    // its assertion.
    struct DeliveringScope {
        bool& flag;
        ~DeliveringScope() { flag = false; }
    } scope{_delivering};
    _delivering = true;
    for (size_t i = 0; i < _events.size(); ++i) {
        const Event e = _events[i];
        // A collider that left the world since (disabled, deactivated, destroyed, or back with a new id) no
        // longer has this overlap.
        if (e.pair.a->_id != e.pair.idA || e.pair.b->_id != e.pair.idB) continue;
        SceneObject& objectA = e.pair.a->Object();
        SceneObject& objectB = e.pair.b->Object();
        if (e.enter) {
            objectA.SendTriggerEnter(*e.pair.b);
            objectB.SendTriggerEnter(*e.pair.a);
        } else {
            objectA.SendTriggerExit(*e.pair.b);
            objectB.SendTriggerExit(*e.pair.a);
        }
    }
    _events.clear();
}

// ---- bodies and colliders entering and leaving ----

void PhysicsWorld::AddBody(PhysicsBody& body) {
    AssertUnlocked();
    // Attach looks up the carrier with Get<PhysicsBody>(), so a second body on the object would
    // never receive the colliders.
    MOWFIELD_ASSERT(body.Object().Get<PhysicsBody>() == &body, "an object carries at most one PhysicsBody");
    MOWFIELD_ASSERT(!body._body, "PhysicsBody added to the world twice");
    PlanePose pose = PoseOf(body.Object());
    b2BodyDef def;
    def.type = body._kinematic ? b2_kinematicBody : b2_dynamicBody;
    def.position.Set(pose.x, pose.z);
    def.angle = AngleOfYaw(pose.yaw);
    def.linearVelocity.Set(body._velocity.x, body._velocity.z);
    def.fixedRotation = body._freezeRotation;
    def.allowSleep = false; // a sleeping body's contacts go stale when a static trigger is moved onto it
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body._body = _world->CreateBody(&def);
    body._world = this;
    body._syncedX = pose.x;
    body._syncedZ = pose.z;
    body._syncedYaw = pose.yaw;
    body._bodyX = pose.x;
    body._bodyY = pose.z;
    body._bodyAngle = def.angle;
    _bodies.push_back(&body);
    // Runs after body._body is set, because Attach chooses the carrier by it. Attach also destroys
    // the static body each of these colliders had until now.
    for (Collider* c : _colliders) // colliders enabled before the body move onto it
        if (&c->Object() == &body.Object()) Attach(*c);
}

void PhysicsWorld::RemoveBody(PhysicsBody& body) {
    AssertUnlocked();
    b2Body* simulated = body._body;
    if (!simulated) return;
    // Saved so that a later AddBody starts with the velocity the body had when it left.
    b2Vec2 v = simulated->GetLinearVelocity();
    body._velocity = {v.x, body._velocity.y, v.y};
    // Must be null before the Attach below, which would otherwise put the colliders back on the
    // body being removed.
    body._body = nullptr;
    body._world = nullptr;
    std::erase(_bodies, &body);
    for (Collider* c : _colliders) {
        if (c->_body != &body) continue;
        Detach(*c);
        // A collider whose object is going away leaves by its own OnDisable; one that stays becomes static.
        if (c->Object().ActiveInHierarchy()) Attach(*c);
    }
    // Last, because destroying a Box2D body frees its fixtures, and the colliders' _fixture
    // pointers must be cleared by Detach before that.
    _world->DestroyBody(simulated);
}

void PhysicsWorld::AddCollider(Collider& collider) {
    AssertUnlocked();
    MOWFIELD_ASSERT(!collider._world, "Collider added to the world twice");
    collider._world = this;
    // Each entry gets a fresh id, so a collider that was disabled and enabled again does not match
    // pairs recorded under its old one.
    collider._id = _nextColliderId++;
    _colliders.push_back(&collider);
    Attach(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    AssertUnlocked();
    Detach(collider);
    uint32_t id = collider._id;
    // Dropping the pairs here means no exit is reported for them, and the next comparison holds no
    // pointer to this collider.
    std::erase_if(_overlaps, [id](const Pair& p) { return p.idA == id || p.idB == id; });
    std::erase(_colliders, &collider);
    // Ids start at 1, so 0 matches no recorded event and Deliver skips those still waiting.
    collider._id = 0;
    collider._world = nullptr;
}

// Builds the collider's fixture anew from its current settings. Detaching first makes it usable
// both for a first entry and for a change of carrier.
void PhysicsWorld::Attach(Collider& collider) {
    Detach(collider);
    SceneObject& object = collider.Object();
    const Transform& t = object.GetTransform();
    Vector3 scale = t.LossyScale();
    collider._scale = scale;
    // The centre offset is scaled per axis: a center.x of 0.5 under a scale of 2 lies 1 world unit
    // from the object.
    collider._planeOffset = {collider.center.x * scale.x, collider.center.z * scale.z};

    b2Body* carrier = nullptr;
    PhysicsBody* body = object.Get<PhysicsBody>();
    // A PhysicsBody that is not in the world has no _body, so its colliders stand as static ones
    // meanwhile.
    if (body && body->_body) {
        carrier = body->_body;
        collider._body = body;
    } else {
        PlanePose pose = PoseOf(object);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(pose.x, pose.z);
        def.angle = AngleOfYaw(pose.yaw);
        collider._staticBody = _world->CreateBody(&def);
        collider._syncedX = pose.x;
        collider._syncedZ = pose.z;
        collider._syncedYaw = pose.yaw;
        carrier = collider._staticBody;
    }
    b2FixtureDef material;
    material.friction = 0.0f; // the vehicle slides along fences instead of sticking to them
    material.restitution = 0.0f;
    material.density = 1.0f;
    material.isSensor = collider.isTrigger;
    material.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider._fixture = collider.AddShape(*carrier, material, collider._planeOffset, scale);
}

void PhysicsWorld::Detach(Collider& collider) {
    // The fixture goes before the static body, whose destruction would free it and leave this call
    // with a dangling pointer.
    if (collider._fixture) collider._fixture->GetBody()->DestroyFixture(collider._fixture);
    collider._fixture = nullptr;
    if (collider._staticBody) _world->DestroyBody(collider._staticBody);
    collider._staticBody = nullptr;
    collider._body = nullptr;
}

// ---- the cast ----

namespace {
// Keeps the best candidate of a downward sphere cast while Box2D reports the fixtures near the disc.
class DownCast final : public b2QueryCallback {
public:
    DownCast(const b2CircleShape& disc, float top, float bottom, LayerMask mask)
        : _disc(disc), _top(top), _bottom(bottom), _mask(mask) {}

    // Returning true tells Box2D to go on, so every fixture near the disc is weighed, whatever
    // order they are reported in.
    bool ReportFixture(b2Fixture* fixture) override {
        Collider* c = ColliderOf(fixture);
        if (!_mask.Contains(c->Object().Layer())) return true;
        // A cast from height 10 over 10 units covers 0 to 10: a collider topping out at -0.5 or
        // starting at 10.5 is skipped, one that just touches an end stays.
        if (c->Top() < _bottom || c->Bottom() > _top) return true;
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        b2Transform identity;
        identity.SetIdentity();
        // The query reports fixtures by bounding box, so the real shapes must still be tested. The
        // disc is already in world coordinates, hence the identity transform.
        if (!b2TestOverlap(&_disc, 0, fixture->GetShape(), 0, identity, xf)) return true;
        bool holds = fixture->TestPoint(_disc.m_p);
        b2Vec2 centre = b2Mul(xf, ShapeCentre(*fixture->GetShape()));
        float distanceSq = b2DistanceSquared(centre, _disc.m_p);
        if (Better(holds, distanceSq, c)) {
            best = c;
            _bestHolds = holds;
            _bestDistanceSq = distanceSq;
        }
        return true;
    }

    Collider* best = nullptr;
    bool BestHoldsCentre() const { return _bestHolds; }

private:
    // Treats every shape that is not a circle as a polygon, so a new kind of collider shape needs
    // its own case here.
    static b2Vec2 ShapeCentre(const b2Shape& shape) {
        if (shape.GetType() == b2Shape::e_circle) return static_cast<const b2CircleShape&>(shape).m_p;
        return static_cast<const b2PolygonShape&>(shape).m_centroid;
    }
    // Holding the disc's centre outranks distance: a large collider under the centre whose middle
    // is 3 units away beats a neighbour only 1 unit away.
    bool Better(bool holds, float distanceSq, const Collider* c) const {
        if (!best) return true;
        if (holds != _bestHolds) return holds;
        if (distanceSq != _bestDistanceSq) return distanceSq < _bestDistanceSq;
        return c->Id() < best->Id(); // two at the same distance: the one that entered the world first
    }

    const b2CircleShape& _disc;
    float _top, _bottom; // the height span the cast covers, world units
    LayerMask _mask;
    bool _bestHolds = false;
    float _bestDistanceSq = 0.0f;
};
} // namespace

bool PhysicsWorld::SphereCastDown(Vector3 origin, float radius, float maxDistance, LayerMask mask,
                                  RaycastHit& hit) {
    hit = {};
    // Written as a negation so that a NaN distance is refused along with negative ones.
    if (!(maxDistance >= 0.0f)) return false;
    AssertUnlocked();
    SyncMoved();
    b2CircleShape disc;
    // A negative or NaN radius becomes 0, which makes the cast a vertical ray.
    disc.m_radius = radius > 0.0f ? radius : 0.0f;
    disc.m_p.Set(origin.x, origin.z);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    disc.ComputeAABB(&box, identity, 0);
    DownCast query(disc, origin.y, origin.y - maxDistance, mask);
    _world->QueryAABB(&query, box);
    if (!query.best) return false;

    Collider& c = *query.best;
    // An origin below the collider's top counts as already touching: from height 1, a top at 0
    // gives distance 1, a top at 3 gives distance 0. The radius does not shorten the distance.
    float surface = std::min(c.Top(), origin.y);
    // If the winner lies beside the centre, the hit point moves to its nearest point in the plane.
    Vector2 at =
        query.BestHoldsCentre() ? Vector2{origin.x, origin.z} : c.ClosestPointInPlane({origin.x, origin.z});
    hit.collider = &c;
    hit.point = {at.x, surface, at.y};
    hit.distance = origin.y - surface;
    return true;
}

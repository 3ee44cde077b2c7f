/*
 * Simulates loose rigid bodies in a Bullet world and copies the results back to their nodes. Add
 * and Remove keep the list of pieces; Advance does the work: it builds missing solids, takes over
 * what was changed on the nodes, refreshes the static copies of the obstacles when their version
 * has moved on, steps Bullet and writes the awake pieces back. Pieces collide with obstacles but
 * not with one another. The solids live in one shared Dynamics, which has to outlast them.
 */
#include "engine/physics/DebrisWorld.h"

#include <LinearMath/btConvexHullComputer.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

constexpr float LongestStep = 1 / 50.f;
constexpr float LongestFrame = 0.1f;
constexpr float ThinnestHalf = 0.02f;
constexpr float SlabDepth = 1;
constexpr float LinearDamping = 0.1f, AngularDamping = 0.6f;
/// Obstacles take the bit of their layer as their group, and debris this one.
constexpr int DebrisGroup = 1 << (Layers::Capacity - 1);
constexpr Bounds Everywhere{Vec3(-1e9f), Vec3(1e9f)};

// Answers a factor to multiply by: 0 when one of the constraint's bits is set, else 1.
float FreeAlong(const RigidBody& body, RigidBody::ConstraintsType constraint) {
    return (static_cast<int>(body.Constraints()) & static_cast<int>(constraint)) != 0 ? 0 : 1;
}

/// With its faces known, a shape rests on all its corners from the first touch instead of sinking in on one.
/// Bullet cannot take the faces of a hull without volume.
void FindFaces(btConvexHullShape& shape) {
    btConvexHullComputer hull;
    hull.compute(shape.getUnscaledPoints()->m_floats, sizeof(btVector3), shape.getNumPoints(), 0, 0);
    if (hull.faces.size() >= 4) shape.initializePolyhedralFeatures();
}

/// A world that keeps to each body's `MaxDepenetrationVelocity`.
class GentleWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    // Bullet pushes overlapping bodies apart at about depth * erp / step, so limiting the depth
    // limits the speed. For a speed of 2, a step of 0.02 and an erp of 0.2 the limit is 0.2, and a
    // contact 0.5 deep is solved as 0.2 deep.
    void solveConstraints(btContactSolverInfo& solver) override {
        for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
            btPersistentManifold& contact = *getDispatcher()->getManifoldByIndexInternal(i);
            // Obstacles are static and get no user pointer; Build sets it on the debris, which has
            // to happen before the first step.
            const btCollisionObject* piece =
                contact.getBody0()->isStaticObject() ? contact.getBody1() : contact.getBody0();
            const float speed = static_cast<const RigidBody*>(piece->getUserPointer())->MaxDepenetrationVelocity();
            for (int point = 0; point < contact.getNumContacts(); ++point) {
                btSetMax(contact.getContactPoint(point).m_distance1, -speed * solver.m_timeStep / solver.m_erp2);
            }
        }
        btDiscreteDynamicsWorld::solveConstraints(solver);
    }
};

}  // namespace

// The world keeps pointers to the members above it, so it has to stay last: made after them and
// destroyed before them.
struct DebrisWorld::Dynamics {
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    GentleWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

/// A shape as Bullet knows it, in the world for as long as it lives. Its frame is the shape's centre, turned as its
/// node.
struct DebrisWorld::Solid {
    // Mass 0 makes a static body. Points come turned as in the world, so MakeShape turns them back
    // before the body's transform turns them again; a box's half is taken as it is.
    Solid(btDiscreteDynamicsWorld& world, const Convex& shape, Quat rotation, float mass, int group, int mask)
        : World(world) {
        MakeShape(shape, Inverse(rotation));
        btVector3 inertia(0, 0, 0);
        if (mass > 0) Shape->calculateLocalInertia(mass, inertia);
        Body = std::make_unique<btRigidBody>(mass, nullptr, Shape.get(), inertia);
        Body->setWorldTransform(ToBullet(shape.Center, rotation));
        // Bullet multiplies the values of the two sides, so the debris decides.
        Body->setRestitution(1);
        Body->setFriction(1);
        // Adding a moving body gives it the world's gravity, so ReadFromNode has to set the
        // piece's own afterwards.
        World.addRigidBody(Body.get(), group, mask);
    }
    ~Solid() { World.removeRigidBody(Body.get()); }

    void MakeShape(const Convex& shape, Quat toLocal) {
        const auto point = [&](std::size_t index) { return ToBullet(toLocal * shape.Points[index]); };
        if (shape.Kind == Convex::KindType::Box) {
            auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(shape.Half, Vec3(ThinnestHalf))));
            box->initializePolyhedralFeatures();
            Shape = std::move(box);
        } else if (shape.Kind == Convex::KindType::Round) {
            const btVector3 ends[] = {ToBullet(toLocal * shape.Half), ToBullet(toLocal * -shape.Half)};
            const float radius = std::max(shape.Radius, ThinnestHalf), radii[] = {radius, radius};
            Shape = std::make_unique<btMultiSphereShape>(ends, radii, 2);
        } else if (shape.Kind == Convex::KindType::Hull) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (std::size_t i = 0; i < shape.Points.size(); ++i) hull->addPoint(point(i));
            hull->setMargin(ThinnestHalf);
            FindFaces(*hull);
            Shape = std::move(hull);
        } else {
            // A small, fast piece would sink through bare triangles, so each gets a body below it.
            auto slabs = std::make_unique<btCompoundShape>();
            const btVector3 depth = ToBullet(toLocal * Up * SlabDepth);
            // Three points make one slab: the triangle and the same triangle SlabDepth lower, six
            // points in a hull.
            for (std::size_t first = 0; first < shape.Points.size(); first += 3) {
                btConvexHullShape& slab = Slabs.emplace_back();
                for (std::size_t i = first; i < first + 3; ++i) {
                    slab.addPoint(point(i));
                    slab.addPoint(point(i) - depth);
                }
                // A margin would lift the surface above the triangles.
                slab.setMargin(0);
                FindFaces(slab);
                slabs->addChildShape(btTransform::getIdentity(), &slab);
            }
            Shape = std::move(slabs);
        }
    }

    btDiscreteDynamicsWorld& World;
    // The compound shape points to its slabs, and a deque leaves them in place as it grows.
    // Members are destroyed in reverse order: the body, then its shape, then the slabs.
    std::deque<btConvexHullShape> Slabs;
    std::unique_ptr<btCollisionShape> Shape;
    std::unique_ptr<btRigidBody> Body;
    /// From the node to the shape's centre, in the body's frame.
    Vec3 Offset;
    /// Where the node was left. Any other place was set from outside.
    Vec3 NodePosition{NaN};
    Quat NodeRotation;
};

// Defined here, where Solid and Dynamics are complete, as the unique pointers need.
DebrisWorld::DebrisWorld() = default;

DebrisWorld& DebrisWorld::Instance() {
    static auto& world = *new DebrisWorld;  // Never freed: bodies are disabled during shutdown too.
    return world;
}

// Keeps a plain pointer, so the body has to be removed before it is destroyed. Bullet hears of it
// at the next Advance.
void DebrisWorld::Add(RigidBody& body) {
    _pieces.push_back({&body, nullptr});
}

// Destroying the piece's solid takes it out of Bullet. Erasing shifts the list, so this must not
// run while Advance walks it.
void DebrisWorld::Remove(RigidBody& body) {
    std::erase_if(_pieces, [&](const Piece& piece) { return piece.Body == &body; });
}

void DebrisWorld::Advance(float seconds) {
    if (_pieces.empty() || !(seconds > 0)) return;
    if (!_dynamics) {
        _dynamics = std::make_unique<Dynamics>();
        // Leaves the bounds of sleeping and static bodies alone, so that obstacles cost little per
        // step.
        _dynamics->World.setForceUpdateAllAabbs(false);
    }
    bool moves = false, collides = false;
    for (Piece& piece : _pieces) {
        if (!piece.Simulated) Build(piece);
        // Build gives up on a shape whose size is not finite; the next Advance tries again.
        if (!piece.Simulated) continue;
        ReadFromNode(piece);
        // Asked after ReadFromNode, which may have woken the body.
        moves |= piece.Simulated->Body->isActive();
        collides |= piece.Simulated->Body->getBroadphaseHandle()->m_collisionFilterMask != 0;
    }
    // Pieces with an empty mask meet nothing, so obstacles are not copied for them.
    if (collides && _obstacleVersion != CollisionWorld::Instance().ObstacleVersion()) CopyObstacles();
    if (!moves) return;

    seconds = std::min(seconds, LongestFrame);
    const int steps = CeilToInt(seconds / LongestStep);
    // With 0 substeps Bullet takes one step of just the given length. A frame of 0.03 s becomes
    // two steps of 0.015; one of 0.5 s is first cut to 0.1, and the rest of its time is dropped.
    for (int step = 0; step < steps; ++step) _dynamics->World.stepSimulation(seconds / static_cast<float>(steps), 0);
    for (Piece& piece : _pieces) {
        if (piece.Simulated && piece.Simulated->Body->isActive()) WriteToNode(piece);
    }
}

void DebrisWorld::CopyObstacles() {
    _obstacleVersion = CollisionWorld::Instance().ObstacleVersion();
    _obstacles.clear();
    CollisionWorld::Instance().ForEach(LayerMask::Everything(), Proxy::Obstacle, Everywhere, [&](const Proxy& proxy) {
        _obstacles.push_back(std::make_unique<Solid>(_dynamics->World, proxy.Shape, proxy.OwnerNode->Rotation(), 0,
                                                     1 << proxy.Layer, DebrisGroup));
    });
    // What they lay on may be gone.
    for (Piece& piece : _pieces) {
        if (piece.Simulated) piece.Simulated->Body->activate();
    }
}

void DebrisWorld::Build(Piece& piece) {
    RigidBody& body = *piece.Body;
    const Node& node = body.GetNode();
    const Collider* collider = body.GetComponent<Collider>();
    const bool collides = collider && collider->IsEnabled() && !collider->IsTrigger();
    // Without a solid collider the piece still falls, as a small sphere whose mask is empty.
    Convex shape = collides ? collider->WorldShape() : Convex::Sphere(node.Position(), ThinnestHalf);
    if (shape.Kind == Convex::KindType::Triangles) shape.Kind = Convex::KindType::Hull;
    const Vec3 size = shape.BoundingBox().Size();
    if (!IsFinite(size)) return;

    const LayerMask met = collides ? PhysicsSettings::Current().LayersThatMeet(node.Layer()) : LayerMask();
    piece.Simulated = std::make_unique<Solid>(_dynamics->World, shape, node.Rotation(), 1, DebrisGroup,
                                              static_cast<int>(met.Bits) & ~DebrisGroup);
    piece.Simulated->Offset = Inverse(node.Rotation()) * (shape.Center - node.Position());
    btRigidBody& simulated = *piece.Simulated->Body;
    simulated.setUserPointer(&body);
    simulated.setRestitution(body._bounciness);
    simulated.setFriction(body._friction);
    simulated.setDamping(LinearDamping, AngularDamping);
    // A small, fast piece would otherwise fall through flat ground.
    const float innerRadius = std::max(std::min({size.x, size.y, size.z}), ThinnestHalf) / 4;
    simulated.setCcdMotionThreshold(innerRadius);
    simulated.setCcdSweptSphereRadius(innerRadius);
}

void DebrisWorld::ReadFromNode(Piece& piece) {
    using enum RigidBody::ConstraintsType;
    RigidBody& body = *piece.Body;
    Solid& solid = *piece.Simulated;
    const Vec3 position = body.GetNode().Position();
    const Quat rotation = body.GetNode().Rotation();
    if (!IsFinite(position)) return;
    // Skips a node that is where WriteToNode left it, so Bullet's own motion goes on undisturbed.
    // NodePosition starts as NaN, which equals nothing, so the first read goes through. The flag
    // is cleared whatever the other tests say.
    if (!std::exchange(body._touched, false) && position == solid.NodePosition && rotation == solid.NodeRotation)
        return;

    solid.NodePosition = position;
    solid.NodeRotation = rotation;
    const Vec3 free(FreeAlong(body, FreezePositionX), FreeAlong(body, FreezePositionY),
                    FreeAlong(body, FreezePositionZ));
    const Vec3 gravity = body._useGravity ? PhysicsSettings::Current().Gravity() * free : Vec3();
    solid.Body->setCenterOfMassTransform(ToBullet(position + rotation * solid.Offset, rotation));
    solid.Body->setLinearFactor(ToBullet(free));
    solid.Body->setAngularFactor(FreeAlong(body, FreezeRotation));
    solid.Body->setLinearVelocity(ToBullet(body._velocity * free));
    solid.Body->setAngularVelocity(ToBullet(body._angularVelocity * FreeAlong(body, FreezeRotation)));
    solid.Body->setGravity(ToBullet(gravity));
    solid.Body->activate();
}

void DebrisWorld::WriteToNode(Piece& piece) {
    Solid& solid = *piece.Simulated;
    Node& node = piece.Body->GetNode();
    piece.Body->_velocity = FromBullet(solid.Body->getLinearVelocity());
    piece.Body->_angularVelocity = FromBullet(solid.Body->getAngularVelocity());
    const Quat rotation = FromBullet(solid.Body->getWorldTransform().getRotation());
    node.SetRotation(rotation);
    // Undoes the placing in ReadFromNode: the centre less the turned offset is the node's place.
    node.SetPosition(FromBullet(solid.Body->getCenterOfMassPosition()) - rotation * solid.Offset);
    // Read back from the node, since rounding there may change what was set and ReadFromNode
    // compares exactly.
    solid.NodePosition = node.Position();
    solid.NodeRotation = node.Rotation();
}

}  // namespace engine

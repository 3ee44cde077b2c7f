#include "engine/physics/CharacterMover.h"

#include "engine/core/Log.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

/// What rises less than this above the feet is floor.
constexpr float FloorHeight = 0.02f;
constexpr float ShortestMove = 1e-6f;
constexpr int MaxSlides = 5;

/// The first thing in the way of a body that moves along the ground. Seen from above, the body is a circle and
/// everything else its outline: a large body does not ride up on a low obstacle.
std::optional<Impact> FindBlocker(const CharacterMover& mover, const Convex& body, Vec3 direction, float distance) {
    const float skin = mover.SkinWidth();
    Bounds region = body.BoundingBox();
    region.Encapsulate(region.Min + direction * distance);
    region.Encapsulate(body.BoundingBox().Max + direction * distance);
    region.Min += Vec3(-skin, FloorHeight, -skin);
    region.Max += Vec3(skin, 0, skin);

    std::optional<Impact> nearest;
    const auto meet = [&](const Proxy& other) {
        if (other.OwnerNode == &mover.GetNode()) return;
        const Convex post{Convex::KindType::Round, Vec3(body.Center.x, other.Box.Center().y, body.Center.z),
                          Up * other.Box.Size().y, body.Radius + skin};
        other.Shape.ForEachPiece(region, [&](const Convex& piece) {
            const auto impact = Sweep(post, direction, distance, piece, skin / 2, true);
            if (impact && (!nearest || impact->Distance < nearest->Distance)) nearest = impact;
        });
    };
    const LayerMask blockers = Physics::LayersThatMeet(mover.GetNode().Layer());
    for (const auto role : {Proxy::Obstacle, Proxy::Mover})
        CollisionWorld::Instance().ForEach(blockers, role, region, meet);
    return nearest;
}

}  // namespace

void CharacterMover::Describe(Type<CharacterMover>& type) {
    type.Base<Collider>();
    type.Field("radius", &CharacterMover::_radius).Above(0);
    type.Field("height", &CharacterMover::_height).AtLeast(0);
    type.Field("skinWidth", &CharacterMover::_skinWidth).AtLeast(0.002f);
}

CharacterMover::CharacterMover() {
    SetCenter(Up);
}

bool CharacterMover::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return false;
    if (!std::isfinite(SqrLength(motion))) {
        Log::Error("{}: a move by ({}, {}, {}) was ignored", GetNode().Path(), motion.x, motion.y, motion.z);
        return false;
    }

    Convex body = WorldShape();
    const Vec3 wish(motion.x, 0, motion.z);
    Vec3 moved = Up * motion.y, left = wish;
    bool blocked = false;
    // A slide that leads backward means a corner: stopping there keeps the body from trembling.
    for (int slide = 0; slide < MaxSlides && Dot(left, wish) > ShortestMove * ShortestMove; ++slide) {
        const float distance = Length(left);
        const Vec3 direction = left / distance;
        const auto impact = FindBlocker(*this, body, direction, distance);
        const Vec3 step = impact ? direction * impact->Distance : left;
        moved += step;
        if (!impact) break;

        blocked = true;
        body.Center += step;
        const Vec3 normal = Normalized(Vec3(impact->Normal.x, 0, impact->Normal.z));
        left -= step;
        left -= normal * Dot(left, normal);
    }
    if (moved != Vec3()) GetNode().SetPosition(GetNode().Position() + moved);
    return blocked;
}

Convex CharacterMover::WorldShape() const {
    const Vec3 scale = glm::abs(GetNode().WorldScale());
    Convex shape = Convex::Sphere(GetNode().TransformPoint(Center()), std::abs(_radius) * std::max(scale.x, scale.z));
    shape.Half.y = std::max(_height * scale.y / 2 - shape.Radius, 0.f);
    return shape;
}

}  // namespace engine

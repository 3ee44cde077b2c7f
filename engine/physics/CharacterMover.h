#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A character's body: an upright capsule that slides along whatever its layer does not pass, on the ground plane.
/// It never tunnels, however long the step. To place it directly, set its node's position.
class CharacterMover : public Collider {
public:
    static void Describe(Type<CharacterMover>& type);

    /// Stands on its node's position: the centre starts at (0, 1, 0) and the height at 2.
    CharacterMover();

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    float Height() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }
    /// The gap that it keeps from obstacles.
    float SkinWidth() const { return _skinWidth; }

    /// Moves the node and answers whether something was in the way at the sides. The vertical part is applied as it is.
    /// A mover that overlaps something can leave it but not go deeper. A disabled one does not move.
    bool Move(Vec3 motion);

    Convex WorldShape() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    float _skinWidth = 0.01f;
};

}  // namespace engine

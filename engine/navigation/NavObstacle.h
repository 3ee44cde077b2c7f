#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Carves a hole in every navigation mesh that it reaches, for as long as it is enabled. The hole follows the node,
/// is widened by each agent's radius, and stays upright whatever the node's tilt.
class NavObstacle : public Component {
public:
    enum class ShapeType { Capsule, Box };

    static void Describe(Type<NavObstacle>& type);

    /// The enabled ones, oldest first.
    static std::span<NavObstacle* const> All();

    ShapeType Shape = ShapeType::Box;
    /// All in the node's space. `Size` is a box's; `Radius` and `Height` are a capsule's.
    Vec3 Center;
    Vec3 Size{1};
    float Radius = 0.5f;
    float Height = 2;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

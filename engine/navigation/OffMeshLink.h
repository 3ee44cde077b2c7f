#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Joins two points of the ground, at most 6 units apart, so that paths may cross what lies between them.
class OffMeshLink : public Component {
public:
    static void Describe(Type<OffMeshLink>& type);

    /// The enabled ones, oldest first.
    static std::span<OffMeshLink* const> All();

    Ref<Node> Start;
    Ref<Node> End;
    bool Bidirectional = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

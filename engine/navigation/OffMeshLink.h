#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Joins two points of the ground, at most `MaxLength` apart, so that paths may cross what lies between them.
class OffMeshLink : public Component {
public:
    /// A link reaches no further than the next tile of the mesh.
    static constexpr float MaxLength = 4;

    static void Describe(Type<OffMeshLink>& type);
    void Validate(Reader& reader) const override;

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

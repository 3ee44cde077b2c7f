#pragma once

#include "engine/scene/Component.h"

namespace engine {
class OffMeshLink;
}

namespace game {

/// Tells a character inside its trigger which link it stands on, so that a new path does not send it back to the
/// link's start.
class MapOffMeshLink : public engine::Component {
public:
    static void Describe(engine::Type<MapOffMeshLink>& type);

    /// The first corner at an end of the link, or the one after it when `position` lies between the ends.
    /// The answer can be `count` or `count` + 1.
    int GetNextCornerIndex(std::span<const engine::Vec3> corners, int count, engine::Vec3 position) const;

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::OffMeshLink> _offMeshLink;
};

}  // namespace game

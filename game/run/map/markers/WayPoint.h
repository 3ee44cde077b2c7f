#pragma once

#include "engine/scene/Component.h"

namespace game {

class MapNavigation;

/// A stop on a patrol route, with the stops that can follow it.
class WayPoint : public engine::Component {
public:
    static void Describe(engine::Type<WayPoint>& type);

    float Radius() const { return _radius; }
    const std::vector<engine::Ref<WayPoint>>& Nexts() const { return _nexts; }
    /// On the ground.
    engine::Vec3 Position() const { return GetNode().Position() * engine::Vec3(1, 0, 1); }

private:
    float _radius = 2;
    engine::Ref<MapNavigation> _navigation;
    std::vector<engine::Ref<WayPoint>> _nexts;
};

}  // namespace game

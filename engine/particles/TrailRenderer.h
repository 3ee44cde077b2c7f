#pragma once

#include "engine/particles/Ribbon.h"

namespace engine {

/// Draws the way that its node has come lately. The band starts at the node.
class TrailRenderer : public Ribbon {
public:
    static void Describe(Type<TrailRenderer>& type);

    /// Forgets the way so far; call it after moving the node in one jump. Being enabled does the same.
    void Clear() { _points.clear(); }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

    /// Seconds that a point stays.
    float Lifetime = 0.3f;
    /// The node must move this far before it leaves another point.
    float MinDistance = 0.15f;
    bool Emitting = true;
    bool RealTime = false;

private:
    struct Point {
        Vec3 Position;
        double Time;
    };

    void OnEnable() override;
    void OnAfterFrame() override;
    double Now() const;
    std::span<const Vec3> Path() const;

    /// Oldest first.
    std::vector<Point> _points;
};

}  // namespace engine

#pragma once

#include <string_view>

namespace engine {

/// The body that a navigation mesh is built for.
struct NavAgent {
    int Type = 0;
    float Radius = 0.3f;
    float Height = 1;
    float StepHeight = 0.2f;
    /// In degrees.
    float MaxSlope = 45;
    float VoxelSize = 0.1f;
};

/// The project's agent types (radii 0.3, 0.45 and 0.6) and areas ("Ground", "GroundSlow" and "Flight").
class NavSettings {
public:
    static constexpr int AgentCount = 3;
    /// Where two areas lie in one plane, the one with the higher number holds.
    static constexpr int AreaCapacity = 16;
    /// The area of a source that blocks the way, and whose top nobody walks on.
    static constexpr int NotWalkable = -1;

    static NavAgent Agent(int type);
    /// Throws for an unknown name.
    static int Area(std::string_view name);
    static float AreaCost(int area);
};

}  // namespace engine

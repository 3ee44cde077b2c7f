#pragma once

#include "tools/drive/autoplay/Eyes.h"
#include "tools/drive/autoplay/Floor.h"

namespace drive {

/// Chooses the next step by playing a few dozen through, one second ahead: stand, walk some way and stand, or dash.
/// It weighs hits, nearness to monsters, the way to the floor's goal, and the shots that walking forgoes.
struct Footwork {
    struct Move {
        engine::Vec2 Direction;
        /// Of walking; 0 is standing.
        float Seconds = 0;
        bool IsDash = false;
    };

    Move Choose() const;

    const drive::Floor& Floor;
    const drive::Eyes& Eyes;
    engine::Vec2 Position;
    /// The way that it is walking now, or zero.
    engine::Vec2 Heading;
    float Speed = 0;
    bool CanDash = false;
    /// What a second of walking costs, in units of way.
    float Impatience = 0;

private:
    float CostOf(const Move& move, const std::vector<Hazard>& hazards) const;
    float CostOfStandingAt(engine::Vec2 point, float time) const;
};

}  // namespace drive

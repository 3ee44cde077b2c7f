#pragma once

#include "game/effects/projectiles/GenericProjectile.h"
#include "game/ui/cursors/AbilityCursorTypes.h"

namespace game {

class CircleCursor;

/// Stays where it is placed: a blast, a puddle, the landing of a lob. It can show a danger circle during its
/// pre-projectile phase.
class StationaryProjectile : public GenericProjectile {
public:
    static void Describe(engine::Type<StationaryProjectile>& type);
    void Validate(engine::Reader& reader) const override;

    /// Its own position, so that its danger circle stays on it.
    engine::Vec3 TargetPosition() const override { return GetNode().Position(); }
    CircleCursor* CircleDangerCursor() const { return _circleDangerCursor; }

    float Duration = 5;
    /// The ring around the spawn point in which it is placed at random.
    engine::Vec2 RandomRadius;
    /// It refuses to be placed over a pit or outside the room.
    bool NoPit = false;
    AbilityCursorDangerDisplay DangerDisplay = AbilityCursorDangerDisplay::None;

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    bool OnInitialize() override;
    engine::Routine MoveCoroutine() override;

    bool Scatter();
    bool HasRoomHere() const;

    /// Negative while no danger is shown.
    float _dangerCurrentTime = -engine::Infinity;
    engine::Ref<CircleCursor> _circleDangerCursor;
};

}  // namespace game

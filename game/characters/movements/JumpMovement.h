#pragma once

#include <optional>

#include "game/characters/movements/Movement.h"

namespace game {

/// A parabolic jump over characters and low obstacles. It steers off a pit as it lands, and bounces off a character.
class JumpMovement : public Movement {
public:
    static void Describe(engine::Type<JumpMovement>& type);

    float GetDuration(float) const override { return _duration; }

    /// A landing on somebody counts at least this much overlap.
    static constexpr float MinOverlap = 0.1f;
    /// How far the depenetration push is asked to carry a jumper that landed this deep in somebody.
    static constexpr float PushDistance(float overlap) { return 2 * overlap + 1; }

private:
    /// What the jumper found below itself in the last moments of the flight.
    struct Landing {
        std::optional<engine::Vec3> PitRecoveryPoint;
        float PitRecoverySpeed = 0;
        engine::Ref<GameCharacter> Penetrated;
    };

    engine::Routine Travel(engine::Ref<AbilityAction> ability, engine::Vec3 target) override;
    engine::Task<Landing> Fly(engine::Ref<GameCharacter> source, engine::Vec3 target) const;
    static Landing ProbeLanding(GameCharacter& source, float timeLeft);
    static engine::Routine PushOut(engine::Ref<GameCharacter> source, engine::Ref<GameCharacter> penetrated);

    float _minDistance = 0;
    float _duration = 0.75f;
    float _maxHeight = 1.5f;
    bool _invulnerable = false;
};

}  // namespace game

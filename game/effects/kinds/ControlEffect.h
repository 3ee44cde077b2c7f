#pragma once

#include "game/characters/stats/StatsModifiers.h"
#include "game/effects/GenericEffect.h"
#include "game/effects/tags/MatchingEffectTags.h"
#include "toolkit/pool/SimplePool.h"

namespace game {

/// Moves a character by force: a push, a pull, and optionally a lift along an arc. The intensity picks distance, speed
/// and height between the values for the least force (0) and the greatest (1). Applying it again starts anew.
class ControlEffect : public GenericEffect {
public:
    /// The first two take origin and direction from the hit volume, the others from the source character.
    enum class DirectionType { ColliderPush, ColliderPull, SourcePush, SourcePull };

    ControlEffect();
    ~ControlEffect() override;

    static void Describe(engine::Type<ControlEffect>& type);
    void Validate(engine::Reader& reader) const override;

    /// Each reads the value for the greatest force, and writes both.
    DirectionType Direction() const { return _direction; }
    float Distance() const { return _distanceMaxForce; }
    void SetDistance(float distance) { _distanceMinForce = _distanceMaxForce = distance; }
    float Speed() const { return _speedMaxForce; }
    void SetSpeed(float speed) { _speedMinForce = _speedMaxForce = speed; }
    float MaxHeight() const { return _maxHeightMaxForce; }
    void SetMaxHeight(float height) { _maxHeightMinForce = _maxHeightMaxForce = height; }
    float ActualDuration() const { return DurationMaxForce(); }
    float DurationMaxForce() const { return _distanceMaxForce / _speedMaxForce; }
    float DurationMinForce() const { return _distanceMinForce / _speedMinForce; }

    /// The intensity, from 0 to 1, that carries a target this far.
    float DistanceToIntensity(float distance) const;
    /// A force runs from -1 to 1.
    float SpeedToForce(float speed) const;
    static float NormalizeForce(float force) { return engine::Clamp01((force + 1) * 0.5f); }

    float Intensity() const override { return _useIntensity ? -1 : 1; }
    /// Neither its own nor open: the movement ends the stack.
    float Duration() const override { return engine::NaN; }
    bool KeepsState() const override { return true; }
    bool RemovesItself() const override { return true; }

    float GetActualIntensity(GameCharacter& target, GameCharacter* source, int damage, float intensity) override;
    float GetActualDuration(GameCharacter& target, GameCharacter* source, EffectState* state, float duration) override;
    EffectState* OnApplyEffect(GameCharacter& target, GameCharacter* source, EffectState* state, float deltaIntensity,
                               engine::Vec3 origin, engine::Vec3 direction, bool isStart) override;
    EffectState* OnCancelEffect(GameCharacter& target, EffectState* state, float deltaIntensity, bool isEnd) override;

private:
    class State;

    bool IsPull() const { return _direction == DirectionType::ColliderPull || _direction == DirectionType::SourcePull; }

    MatchingEffectTags _forbiddenEffectTags;
    bool _useIntensity = true;
    bool _intensityWeakenedByTargetSize = false;
    DirectionType _direction = DirectionType::ColliderPush;
    float _distanceMinForce = 0, _distanceMaxForce = 0;
    float _speedMinForce = 0, _speedMaxForce = 0;
    float _maxHeightMinForce = 0, _maxHeightMaxForce = 0;
    /// On the target for as long as it is moved.
    StatsModifiers _statsModifiers;

    toolkit::SimplePool<State> _statePool;
};

}  // namespace game

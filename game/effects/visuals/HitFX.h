#pragma once

#include "game/characters/presentation/FXPosition.h"
#include "game/ui/fx/MaterialOverrideFX.h"
#include "toolkit/pool/PoolItem.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class GameCharacter;
class GameCharacterFX;

/// A pooled visual with its sound, played on a character or at a point. One whose first particle system (or, without
/// one, whose sound) does not loop returns to the pool by itself; any other lasts until `StopFX`.
class HitFX : public toolkit::PoolItem {
public:
    enum class FollowCharacter { None, SpawnPosition, SpawnPositionAndRotation, Position, PositionAndRotation };

    static void Describe(engine::Type<HitFX>& type);
    void Validate(engine::Reader& reader) const override;
    /// For the `Validate` of whatever starts a visual and never stops it. `visual` may be null.
    static void ValidateOneShot(const HitFX* visual, std::string_view field, engine::Reader& reader);

    /// Call it on a copy that was just taken from the pool.
    void StartFX(GameCharacter& target, GameCharacter* source);
    void StopFX();

    GameCharacter* Source() const { return _source; }
    GameCharacter* Target() const { return _target; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    bool EndsByItself() const;
    void Place();
    engine::Routine RunUntilEnd();
    engine::Routine RunStop();

    bool _visibleInStealth = true;
    FollowCharacter _followCharacter = FollowCharacter::None;
    bool _alignParticleRotation = false;
    FXPosition _position = FXPosition::Center;
    float _scaleCoefficient = 1;
    bool _instantFadeOut = false;
    MaterialOverrideFX _materialOverride;
    bool _discernTeam = false;
    engine::Ref<engine::Node> _allyFX;
    engine::Ref<engine::Node> _enemyFX;

    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    engine::Quat _startRotation;
    engine::Ref<GameCharacterFX> _targetFX;
    bool _autoUnspawn = false;
    bool _isStopping = false;
    engine::Ref<GameCharacter> _source;
    engine::Ref<GameCharacter> _target;
};

}  // namespace game

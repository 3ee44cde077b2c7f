#pragma once

#include "game/characters/actions/ActionEnums.h"
#include "game/characters/actions/IGameCharacterTargetProvider.h"
#include "game/characters/hits/HitInfo.h"
#include "game/effects/hits/GroupHit.h"
#include "toolkit/pool/PoolItem.h"

namespace game {

class CharacterAreaHit;
class GameCharacter;
class GameCharacterAction;
class HitFX;
class ProjectileBaseFX;

/// A pooled carrier of area hits. One life: a volley initialises it, it fades in (optional pre-projectile phase,
/// visual, movement, warm-up, area hits on), moves as its kind does, fades out and goes back to the pool.
/// Its source and its hit live on its area hits.
class ProjectileBase : public toolkit::SerializedPoolItem, public IGameCharacterTargetProvider {
public:
    enum class SpawnShape { Cone, Line };
    enum class SpawnOrder { Clockwise, CounterClockwise };

    static void Describe(engine::Type<ProjectileBase>& type);
    void Validate(engine::Reader& reader) const override;

    /// For a volley, on an inactive copy: places and activates it, or hands it back when its kind refuses the spot.
    /// Empty `groupHits` leave each area hit its own record.
    void Initialize(GameCharacter* source, const game::HitInfo& hitInfo, GameCharacter* targetCharacter,
                    engine::Vec3 targetPosition, int index, int count, const GroupHitList& groupHits,
                    ProjectileBase* parentProjectile);

    /// Raises `End` inside the call. Ignored before the movement has begun, and after the first time in a life.
    void FadeOut(bool premature);
    /// Asks for a normal fade-out at the movement's next step.
    void StartFading() { _startFading = true; }
    bool IsFadingOut() const { return _isFadingOut; }

    /// The delay before a staggered volley's first projectile, and between two of them.
    virtual float StartDelayBase() const = 0;
    virtual void SetStartDelayBase(float seconds) = 0;
    virtual float StartDelayPerIndex() const = 0;
    virtual void SetStartDelayPerIndex(float seconds) = 0;
    /// Whether it fades out when its parent ends.
    virtual bool IsControlledByParent() const = 0;
    /// The seconds from firing to arrival. Works on a template.
    virtual float EvaluateReachTargetTime(engine::Vec3 sourcePosition, engine::Vec3 targetPosition) const;
    /// Whether the layout can place a volley of that size.
    virtual bool CanLayOut(int /*count*/) const { return true; }

    /// Every area hit in the tree. Works on a template.
    const std::vector<engine::Ref<game::CharacterAreaHit>>& CharacterAreaHits() const;
    /// The first of them.
    game::CharacterAreaHit* CharacterAreaHit() const;

    /// Null again once a normal fade-out has begun.
    GameCharacter* Source() const override;
    void SetSource(GameCharacter* source);
    game::HitInfo HitInfo() const;
    void SetHitInfo(const game::HitInfo& hitInfo);

    /// What a cursor follows: `AimPosition`, unless the kind knows better.
    engine::Vec3 TargetPosition() const override { return AimPosition(); }
    /// The target character's centre, or else the stored position.
    engine::Vec3 AimPosition() const;
    void SetTargetPosition(engine::Vec3 position) { _targetPosition = position; }
    void UpdateTarget(GameCharacter* targetCharacter, engine::Vec3 targetPosition);

    /// Of the parent projectile, or else of the source, or else its own.
    engine::Vec3 ParentPosition() const;
    engine::Vec3 ParentDirection() const;
    /// Zero without a source.
    engine::Vec3 SourcePosition() const;

    /// Clears the hit records, so that everyone but that character can be hit again.
    void ResetGroupHit(GameCharacter* latestCharacterHit);
    /// Whether no area hit can hit the character any more.
    bool HasReachedMaxHitOn(const GameCharacter& character) const;
    /// Restricts every area hit to `TargetCharacter`.
    void SetUniqueTarget();

    /// How long the pre-projectile visual shows before anything moves.
    float PreProjectileDuration = 0;
    /// From the start of the movement until the area hits switch on.
    float WarmUpDuration = 0;
    bool FadeOutOnSourceDeath = false;
    bool FadeOutOnSourceInterruption = false;

    /// The size of its volley, and its place in it.
    int Count = 0;
    int Index = 0;
    GroupHitList GroupHits;
    engine::Ref<ProjectileBase> ParentProjectile;
    engine::Ref<GameCharacter> TargetCharacter;
    std::optional<engine::Vec3> LatestObstacleHitNormal;

    engine::Event<ProjectileBase&> PreFXEnd;
    /// Raised as the fade-out starts, with whether it is premature. The source is still known then.
    engine::Event<ProjectileBase&, bool> End;

protected:
    /// Overrides call these first.
    void OnCreate() override;
    void OnDisable() override;

    /// Places and turns the inactive copy for its index. False refuses the spawn.
    virtual bool OnInitialize() = 0;
    /// The movement. When it ends, the projectile fades out normally.
    virtual engine::Routine MoveCoroutine() = 0;

    void Advance(float distance);
    void DisableAreaHits();

private:
    void OnEnable() override;

    void CharacterAreaHitDisabled() { FadeOut(true); }
    void OnSourceStateChanged(GameCharacter& source);
    void OnSourceActionStepChanged(GameCharacter& source, GameCharacterAction& action, ActionStep previousStep);
    void OnControllingParentEnd();
    void BeginFadeOut(bool premature);
    void AssignGroupHits(const GroupHitList& groupHits);

    ProjectileBaseFX* AdoptVisual(ProjectileBaseFX* prefab, bool isActive);
    engine::Routine Show(engine::Ref<ProjectileBaseFX> visual);
    engine::Routine RunFadeIn();
    engine::Routine RunMovement();
    engine::Routine RunPreProjectileFadeOut();
    engine::Routine RunFadeOut(bool premature);

    engine::Ref<ProjectileBaseFX> _preProjectileFXPrefab;
    engine::Ref<ProjectileBaseFX> _projectileFXPrefab;
    engine::Ref<HitFX> _prematureFXPrefab;
    engine::Ref<HitFX> _fadeOutFXPrefab;
    bool _keepMovingDuringFadeOut = false;

    engine::RoutineHandle _fadeIn, _movement, _preProjectileFadeOut, _fadeOut;
    engine::Vec3 _targetPosition;
    engine::Ref<ProjectileBaseFX> _preProjectileFX;
    engine::Ref<ProjectileBaseFX> _projectileFX;
    bool _startFading = false;
    bool _hasStartedMoving = false;
    bool _isFadingOut = false;
    /// Kept apart from `Source`, which a normal fade-out clears.
    engine::Ref<GameCharacter> _observedSource;
    mutable std::vector<engine::Ref<game::CharacterAreaHit>> _characterAreaHits;
};

}  // namespace game

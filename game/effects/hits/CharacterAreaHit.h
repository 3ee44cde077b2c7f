#pragma once

#include "engine/scene/Component.h"
#include "game/characters/hits/HitInfo.h"
#include "game/effects/EffectInfo.h"
#include "game/effects/hits/GroupHit.h"
#include "game/effects/tags/MatchingEffectTags.h"

namespace game {

class GameCharacter;
class GameCharacterFX;
class HitFX;

/// Turns the contacts of a trigger volume with characters into hits: the business end of every shot, swipe, zone and
/// trap. It hits while it is enabled, and disables itself at its hit or penetration limit.
/// A limit of 0 or less means no limit.
class CharacterAreaHit : public engine::Component {
public:
    /// How the hit point, the visual's rotation and the push direction are chosen.
    enum class HitOrientationMode : std::uint8_t {
        ColliderPosition = 1,
        ColliderPositionNoRotation = 2,
        ColliderPositionForward = 3,
        SourcePosition = 4,
        SourcePositionNoRotation = 5,
    };
    enum class SourceTeam : std::uint8_t { None, Ally, Enemy };

    static constexpr int PenetrationPerCharacter = 2;

    static void Describe(engine::Type<CharacterAreaHit>& type);
    void Validate(engine::Reader& reader) const override;

    /// The trigger shape: the first collider on this node or below it. Null before creation.
    engine::Collider* Collider() const { return _collider; }

    /// The base hit. Its additional effects join `Effects` until the next base hit replaces it.
    const game::HitInfo& HitInfo() const { return _hitInfo; }
    void SetHitInfo(const game::HitInfo& hitInfo);
    /// The attacker. Without one the area hits every team.
    GameCharacter* Source() const { return _source; }
    void SetSource(GameCharacter* source);

    int HitValueBase() const { return _hitValueBase; }
    void SetHitValueBase(int value) { _hitValueBase = value; }
    float HitValueAttackPowerRatio() const { return _hitValueAttackPowerRatio; }
    void SetHitValueAttackPowerRatio(float ratio) { _hitValueAttackPowerRatio = ratio; }
    int MaxHitCount() const { return _maxHitCount; }
    void SetMaxHitCount(int count) { _maxHitCount = count; }
    int MaxHitPerCharacter() const { return _maxHitPerCharacter; }
    void SetMaxHitPerCharacter(int count) { _maxHitPerCharacter = count; }
    /// A character costs 2 and weakens the next hit; a prop costs its hit points.
    int Penetration() const { return _penetration; }
    void SetPenetration(int penetration) { _penetration = penetration; }
    std::vector<EffectInfo>& Effects() { return _effects; }
    const std::vector<EffectInfo>& Effects() const { return _effects; }

    /// The record shared with a volley, or else the area's own.
    const std::shared_ptr<game::GroupHit>& GroupHit();
    /// Null goes back to the area's own record. Disabling does that too.
    void SetGroupHit(std::shared_ptr<game::GroupHit> shared) { _sharedGroupHit = std::move(shared); }
    /// Forgets all that an earlier use left behind, even one in which the area was never enabled.
    void ResetBookkeeping();

    bool CanAffect(GameCharacter* character) const;
    bool IsSourceEnemyOf(GameCharacter& character) const;
    bool IsSourceAllyOf(GameCharacter& character) const;
    bool IsMaxHitReachedOnCharacter(const GameCharacter& character);
    float GetHitMultiplierByDistance(engine::Vec3 colliderPosition, engine::Vec3 hitPosition) const;
    /// The per-hit multiplier of the hit after one that had `hitMultiplierBase`.
    float UpdateHitMultiplierBase(float hitMultiplierBase) const;

    /// For a prop that the area touches: spends penetration, and answers the damage that the prop takes.
    int ApplyPenetrationOnProps(int propsHP);
    /// Lights up each character by how hard a volume at `position` would hit it. Sorts the list, nearest first.
    void DefaultHighlightUpdate(engine::Vec3 position, std::vector<engine::Ref<GameCharacterFX>>& fxs) const;

    /// Other objects of a room may forward their own contacts to these.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Where the source stood when the area was enabled or got its source.
    std::optional<engine::Vec3> InitialPosition;
    engine::Ref<GameCharacter> IgnoredCharacter;
    /// When set, nobody else can be hit.
    engine::Ref<GameCharacter> UniqueTargetCharacter;
    /// Whether characters are followed from entry to exit. Decided when the area is enabled.
    bool RequireTracking = false;

    engine::Event<CharacterAreaHit&> Enabled;
    engine::Event<CharacterAreaHit&> Disabled;
    engine::Event<CharacterAreaHit&, GameCharacter&> PostCharacterEnter;
    engine::Event<CharacterAreaHit&, GameCharacter&> PostCharacterExit;
    engine::Event<CharacterAreaHit&, GameCharacter&> PostCharacterHit;

private:
    struct Orientation {
        engine::Vec3 Point;
        engine::Quat Rotation;
        engine::Vec3 PushDirection;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    GameCharacter* CharacterOf(engine::Collider& other) const;
    bool IsBehindObstacle(GameCharacter& character) const;
    void StopTracking(GameCharacter& character);
    void OnCharacterStateChanged(GameCharacter& character);
    void OnCharacterStatsChanged(GameCharacter& character);
    void BeginAffecting(GameCharacter& character);
    void EndAffecting(GameCharacter& character);
    engine::Routine HitRepeatedly(engine::Ref<GameCharacter> character);

    void MakeHit(GameCharacter& character, bool isRepeat);
    void ApplyHit(GameCharacter& character);
    Orientation Orient(GameCharacter& character) const;
    game::HitInfo GetModifiedAttackInfo(GameCharacter& character) const;
    std::optional<float> ShapeExtent() const;
    /// Whom the effects are credited to: the source, or the area itself without one.
    engine::Object* SourceObject();

    int _maxHitPerCharacter = -1;
    int _maxHitCount = -1;
    int _penetration = -1;
    float _invulnerabilityDuration = 0;
    bool _ignoreCharacterRadius = false;
    bool _ignorePassHit = false;
    bool _affectsSelf = false;
    bool _affectsAllies = false;
    bool _affectsEnemies = true;
    bool _affectsFlyingCharacters = true;
    bool _affectsHugeRadiusCharacters = true;
    bool _affectProps = true;
    MatchingEffectTags _requiredEffectTags;
    MatchingEffectTags _forbiddenEffectTags;
    HitElement _hitElement = HitElement::Melee;
    int _hitValueBase = 0;
    float _hitValueAttackPowerRatio = 1;
    int _hitValuePSFRatio = 0;
    float _forceBase = 0;
    float _forceImpactRatio = 1;
    bool _hitThroughObstacles = false;
    HitOrientationMode _hitOrientationMode = HitOrientationMode::ColliderPositionNoRotation;
    std::vector<EffectInfo> _effects;
    engine::Curve _hitMultiplierByDistance = engine::Curve::Constant(1);
    float _hitMultiplierAddPerHit = 0;
    float _minHitMultiplier = 0;
    engine::Ref<HitFX> _hitFXPrefab;

    engine::Ref<GameCharacter> _source;
    SourceTeam _sourceTeam = SourceTeam::None;
    std::vector<engine::Ref<GameCharacter>> _enteredCharacters;
    std::vector<engine::Ref<GameCharacter>> _affectedCharacters;
    float _currentHitMultiplierBase = 1;
    int _currentHitCount = 0;
    int _currentPenetration = 0;
    std::shared_ptr<game::GroupHit> _localGroupHit;
    std::shared_ptr<game::GroupHit> _sharedGroupHit;
    game::HitInfo _hitInfo;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game

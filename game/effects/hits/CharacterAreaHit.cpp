/*
 * Prepares a hit area for use, decides whom it may hit, and clears it again so that it can be
 * reused. Creation finds the collider and keeps it off; enabling fills the counters and only then
 * switches it on; disabling lets go of every tracked character and forgets the team and the hit
 * records. Since the team is lost at each disable, the source has to be set again before the next
 * use. Hits per character are counted in a GroupHit, which several areas may share.
 */
#include "game/effects/hits/CharacterAreaHit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/stats/GameCharacterStats.h"
#include "game/effects/Effect.h"
#include "game/effects/kinds/EffectLists.h"
#include "game/effects/visuals/HitFX.h"
#include "game/run/Game.h"
#include "toolkit/physics/ConeCollider.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

namespace {
constexpr int PreloadedVisuals = 16;
constexpr int MaxWaitingVisuals = 32;
}  // namespace

void CharacterAreaHit::Describe(Type<CharacterAreaHit>& type) {
    using Self = CharacterAreaHit;
    type.Field("_maxHitPerCharacter", &Self::_maxHitPerCharacter);
    type.Field("_maxHitCount", &Self::_maxHitCount);
    type.Field("_penetration", &Self::_penetration);
    type.Field("_invulnerabilityDuration", &Self::_invulnerabilityDuration);
    type.Field("_ignoreCharacterRadius", &Self::_ignoreCharacterRadius);
    type.Field("_ignorePassHit", &Self::_ignorePassHit);
    type.Field("_affectsSelf", &Self::_affectsSelf);
    type.Field("_affectsAllies", &Self::_affectsAllies);
    type.Field("_affectsEnemies", &Self::_affectsEnemies);
    type.Field("_affectsFlyingCharacters", &Self::_affectsFlyingCharacters);
    type.Field("_affectsHugeRadiusCharacters", &Self::_affectsHugeRadiusCharacters);
    type.Field("_affectProps", &Self::_affectProps);
    type.Field("_requiredEffectTags", &Self::_requiredEffectTags);
    type.Field("_forbiddenEffectTags", &Self::_forbiddenEffectTags);
    type.Field("_hitElement", &Self::_hitElement);
    type.Field("_hitValueBase", &Self::_hitValueBase);
    type.Field("_hitValueAttackPowerRatio", &Self::_hitValueAttackPowerRatio);
    type.Field("_hitValuePSFRatio", &Self::_hitValuePSFRatio);
    type.Field("_forceBase", &Self::_forceBase);
    type.Field("_forceImpactRatio", &Self::_forceImpactRatio);
    type.Field("_hitThroughObstacles", &Self::_hitThroughObstacles);
    type.Field("_hitOrientationMode", &Self::_hitOrientationMode);
    type.Field("_effects", &Self::_effects);
    type.Field("_hitMultiplierByDistance", &Self::_hitMultiplierByDistance);
    type.Field("_hitMultiplierAddPerHit", &Self::_hitMultiplierAddPerHit);
    type.Field("_minHitMultiplier", &Self::_minHitMultiplier);
    type.Field("_hitFXPrefab", &Self::_hitFXPrefab);
}

void CharacterAreaHit::Validate(Reader& reader) const {
    const engine::Collider* shape = GetNode().GetComponent<engine::Collider>();
    // A cone collider is exempt from the trigger rule.
    if (shape && !shape->IsTrigger() && !GetComponent<toolkit::ConeCollider>()) {
        reader.Error("the collider of an area hit must be a trigger: set \"isTrigger\"");
    }
    if (shape && GetNode().Layer() != Layers::Find("HitEffectPhysic")) {
        reader.Error("an area hit only meets characters on the layer \"HitEffectPhysic\": set \"layer\"");
    }
    if (_hitMultiplierByDistance.Keys().empty()) {
        reader.Error("an empty _hitMultiplierByDistance deals nothing: leave it out, or give it keys");
    }
    ValidateEffects(_effects, "_effects", reader);
    HitFX::ValidateOneShot(_hitFXPrefab, "_hitFXPrefab", reader);
}

void CharacterAreaHit::OnCreate() {
    if (_hitFXPrefab) {
        // A limit of 5 hits gives 5 for both numbers, while a limit of 40 gives 16 and 32.
        toolkit::Pool::Instance().Preload(*_hitFXPrefab, std::min(_maxHitCount, PreloadedVisuals), false,
                                          std::min(_maxHitCount, MaxWaitingVisuals));
    }
    _collider = GetComponentInChildren<engine::Collider>(Search::All);
    // Stays off until OnEnable, so no contact can arrive before the counters are set.
    if (_collider) _collider->SetEnabled(false);
}

void CharacterAreaHit::OnEnable() {
    // One lasting effect or a positive _invulnerabilityDuration is enough. This is decided once
    // per enabling, so a lasting effect that SetHitInfo adds later does not switch tracking on.
    RequireTracking = _invulnerabilityDuration > 0 || std::ranges::any_of(_effects, [](const EffectInfo& info) {
                          return info.Effect() && !info.Effect()->IsInstant();
                      });
    // Taken again here because the source may have moved since SetSource.
    InitialPosition = _source ? std::optional(_source->PositionCenter()) : std::nullopt;
    _currentPenetration = _penetration;
    // A hit during which the area was disabled is counted after that disable.
    _currentHitCount = 0;
    // Must follow the resets above: a contact has to meet the fresh penetration and hit count.
    if (_collider) _collider->SetEnabled(true);
    Enabled.Raise(*this);
}

void CharacterAreaHit::OnDisable() {
    // Without a Game the whole cleanup is skipped, the Disabled event included.
    if (!Game::HasInstance()) return;
    // The list shrinks while it is worked through, so the last entry is read anew each time
    // instead of iterating. The loop relies on StopTracking to take the character out of the list;
    // references that have become null are dropped directly.
    while (!_enteredCharacters.empty()) {
        GameCharacter* character = _enteredCharacters.back();
        if (!character) {
            _enteredCharacters.pop_back();
            continue;
        }
        StopTracking(*character);
        EndAffecting(*character);
    }
    _affectedCharacters.clear();
    ResetBookkeeping();
    _currentHitMultiplierBase = 1;
    _currentHitCount = 0;
    InitialPosition.reset();
    if (_collider) _collider->SetEnabled(false);
    // From here on the area counts as having no team, and CanAffect would let every team through,
    // even though _source itself is kept.
    _sourceTeam = SourceTeam::None;
    Disabled.Raise(*this);
}

// The area's own record is emptied and kept for reuse. A shared one is only let go, since the rest
// of the volley may still be counting in it.
void CharacterAreaHit::ResetBookkeeping() {
    if (_localGroupHit) _localGroupHit->Clear();
    _sharedGroupHit.reset();
    IgnoredCharacter = nullptr;
    UniqueTargetCharacter = nullptr;
}

// Takes out the effects that the previous hit brought before adding the new ones, so repeated
// calls do not pile them up. Each old entry removes one equal entry: if the area has an effect of
// its own and the hit brought an equal one, one of the two remains.
void CharacterAreaHit::SetHitInfo(const game::HitInfo& hitInfo) {
    if (_hitInfo.AdditionalEffects) {
        for (const EffectInfo& info : *_hitInfo.AdditionalEffects) {
            const auto found = std::ranges::find(_effects, info);
            // Effects() hands out the list for editing, so the entry may already be gone.
            if (found != _effects.end()) _effects.erase(found);
        }
    }
    _hitInfo = hitInfo;
    if (!_hitInfo.AdditionalEffects) return;
    for (const EffectInfo& info : *_hitInfo.AdditionalEffects) {
        if (info.Effect()) _effects.push_back(info);
    }
}

// Passing null clears the source and its position but leaves the team as it was, until the area is
// disabled.
void CharacterAreaHit::SetSource(GameCharacter* source) {
    _source = source;
    InitialPosition.reset();
    if (!source) return;
    InitialPosition = source->PositionCenter();
    // Stored rather than asked for at each contact, so the team does not depend on the source
    // still being there.
    _sourceTeam = source->IsHostileToPlayer() ? SourceTeam::Enemy : SourceTeam::Ally;
}

// The own record is made at the first request, so an area that always shares one never allocates
// it.
const std::shared_ptr<GroupHit>& CharacterAreaHit::GroupHit() {
    if (_sharedGroupHit) return _sharedGroupHit;
    if (!_localGroupHit) _localGroupHit = std::make_shared<game::GroupHit>();
    return _localGroupHit;
}

Object* CharacterAreaHit::SourceObject() {
    if (_source) return _source.Get();
    return this;
}

// With a team of None both this and IsSourceAllyOf answer false.
bool CharacterAreaHit::IsSourceEnemyOf(GameCharacter& character) const {
    return _sourceTeam == (character.IsHostileToPlayer() ? SourceTeam::Ally : SourceTeam::Enemy);
}

bool CharacterAreaHit::IsSourceAllyOf(GameCharacter& character) const {
    return _sourceTeam == (character.IsHostileToPlayer() ? SourceTeam::Enemy : SourceTeam::Ally);
}

bool CharacterAreaHit::CanAffect(GameCharacter* character) const {
    if (!character) return false;
    const std::uint32_t tags = character->GetEffectTagMask();
    if (!_requiredEffectTags.Match(tags, true) || _forbiddenEffectTags.Match(tags, false)) return false;

    // One matching flag is enough. The source is on its own team, so _affectsAllies lets the area
    // hit it even when _affectsSelf is off; IgnoredCharacter can keep it out.
    const bool affectsTeam = _sourceTeam == SourceTeam::None || (_affectsEnemies && IsSourceEnemyOf(*character)) ||
                             (_affectsAllies && IsSourceAllyOf(*character)) || (_affectsSelf && _source == character);
    if (!affectsTeam || !character->IsAlive() || character->ShouldBeDead()) return false;

    const GameCharacterStats& stats = character->Stats();
    if (stats.IsPassingHitEffect() && !_ignorePassHit) return false;
    if (stats.IsFlying() && !_affectsFlyingCharacters) return false;
    if (stats.AgentRadiusType() == GameCharacterSize::Huge && !_affectsHugeRadiusCharacters) return false;
    // IgnoredCharacter wins over UniqueTargetCharacter: if both name the same character, nobody
    // can be hit.
    return IgnoredCharacter != character && (!UniqueTargetCharacter || UniqueTargetCharacter == character);
}

// With a limit of 2, counts of 0 and 1 still allow a hit and 2 does not. A negative count bars the
// character even when there is no limit.
bool CharacterAreaHit::IsMaxHitReachedOnCharacter(const GameCharacter& character) {
    const int count = GroupHit()->GetCharacterHitCount(character);
    return count < 0 || (_maxHitPerCharacter > 0 && count >= _maxHitPerCharacter);
}

int CharacterAreaHit::ApplyPenetrationOnProps(int propsHP) {
    // A shot that was spent earlier in this physics step still has its other contacts reported.
    if (!_affectProps || !IsActiveAndEnabled()) return 0;
    // Tests the configured value, not the remaining one, because a remainder of 0 means spent and
    // not unlimited.
    if (_penetration <= 0) return propsHP;
    // With 5 left, a prop of 3 hit points takes 3 and leaves 2; a following prop of 4 takes only
    // those 2 and ends the area. A prop that needs exactly what is left takes it in full, and the
    // area ends as well.
    if (propsHP >= _currentPenetration) {
        // Read before disabling, since that runs the Disabled listeners, and enabling the area
        // again would refill the penetration.
        const int damage = std::max(_currentPenetration, 0);
        SetEnabled(false);
        return damage;
    }
    _currentPenetration -= propsHP;
    return propsHP;
}

}  // namespace game

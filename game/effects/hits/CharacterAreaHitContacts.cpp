// Who is inside the volume, and who of those is being hit.

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/characters/GameCharacter.h"
#include "game/effects/hits/CharacterAreaHit.h"
#include "game/run/Layer.h"

namespace game {

using namespace engine;

namespace {

/// A repeat that is due within this time is dealt now, not a whole interval later.
constexpr float RepeatTolerance = 0.01f;

// A null character is never contained, so OnTriggerExit can pass on CharacterOf's answer untested.
bool Contains(const std::vector<Ref<GameCharacter>>& characters, GameCharacter* character) {
    return character && std::ranges::any_of(characters, [&](const auto& other) { return other == character; });
}

bool Remove(std::vector<Ref<GameCharacter>>& characters, GameCharacter& character) {
    return std::erase_if(characters, [&](const auto& other) { return other == &character; }) > 0;
}

}  // namespace

// With _ignoreCharacterRadius the character is looked up on the parent of the collider's node,
// otherwise on the node itself. Null means the contact is no character, and both trigger handlers
// then do nothing.
GameCharacter* CharacterAreaHit::CharacterOf(engine::Collider& other) const {
    const Node* node = _ignoreCharacterRadius ? other.GetNode().Parent() : &other.GetNode();
    return node ? node->GetComponent<GameCharacter>() : nullptr;
}

bool CharacterAreaHit::IsBehindObstacle(GameCharacter& character) const {
    const Vec3 origin = GetNode().Position();
    const Vec3 toCharacter = character.PositionCenter() - origin;
    return Physics::Raycast(origin, toCharacter, Length(toCharacter), Layer::MaskObstaclePhysicLowHigh()).has_value();
}

void CharacterAreaHit::OnTriggerEnter(engine::Collider& other) {
    GameCharacter* character = IsActiveAndEnabled() ? CharacterOf(other) : nullptr;
    // Obstacles are tested at entry only. A character that enters behind one is not tracked, so
    // leaving its cover inside the volume starts nothing until it enters again.
    if (!character || (!_hitThroughObstacles && IsBehindObstacle(*character))) return;
    if (RequireTracking) {
        if (Contains(_enteredCharacters, character)) return;
        _enteredCharacters.push_back(character);
        character->StateChanged.Add(this, &CharacterAreaHit::OnCharacterStateChanged);
        character->StatsChanged.Add(this, &CharacterAreaHit::OnCharacterStatsChanged);
    }
    // A character that cannot be affected yet stays in _enteredCharacters, and
    // OnCharacterStatsChanged picks it up once CanAffect turns true.
    if (CanAffect(character)) BeginAffecting(*character);
}

void CharacterAreaHit::OnTriggerExit(engine::Collider& other) {
    GameCharacter* character = CharacterOf(other);
    if (!Contains(_enteredCharacters, character)) return;
    // Tracking stops first, so a stats change raised while EndAffecting removes effects cannot
    // start affecting the character again.
    StopTracking(*character);
    EndAffecting(*character);
}

void CharacterAreaHit::StopTracking(GameCharacter& character) {
    Remove(_enteredCharacters, character);
    character.StateChanged.Remove(this, &CharacterAreaHit::OnCharacterStateChanged);
    character.StatsChanged.Remove(this, &CharacterAreaHit::OnCharacterStatsChanged);
}

void CharacterAreaHit::OnCharacterStateChanged(GameCharacter& character) {
    if (character.State() != GameCharacterState::Dying) return;
    StopTracking(character);
    // A dying character is dropped without EndAffecting: its effects are left alone and
    // PostCharacterExit is not raised. A running HitRepeatedly ends at its next look at the list.
    Remove(_affectedCharacters, character);
}

void CharacterAreaHit::OnCharacterStatsChanged(GameCharacter& character) {
    // An earlier handler of the same notification may have disabled the area.
    if (!Contains(_enteredCharacters, &character)) return;
    const bool isAffected = Contains(_affectedCharacters, &character);
    if (isAffected == CanAffect(&character)) return;
    isAffected ? EndAffecting(character) : BeginAffecting(character);
}

void CharacterAreaHit::BeginAffecting(GameCharacter& character) {
    if (IsMaxHitReachedOnCharacter(character)) return;
    if (RequireTracking) {
        // The entry has to exist before the routine starts, since HitRepeatedly loops only while
        // the character is listed.
        _affectedCharacters.push_back(character);
        if (_invulnerabilityDuration > 0 && std::isfinite(_invulnerabilityDuration)) {
            StartRoutine(HitRepeatedly(character));
            return;
        }
    }
    MakeHit(character, false);
}

void CharacterAreaHit::EndAffecting(GameCharacter& character) {
    if (!Remove(_affectedCharacters, character)) return;
    for (std::size_t i = 0; i < _effects.size(); ++i) {
        Effect* effect = _effects[i].Effect();
        // Effects with a finite time left run out by themselves after the exit. Endless ones have
        // to be taken back here.
        if (effect && character.GetEffectTimeLeft(*effect) == Infinity) character.RemoveEffect(*effect, SourceObject());
    }
    PostCharacterExit.Raise(*this, character);
}

Routine CharacterAreaHit::HitRepeatedly(Ref<GameCharacter> character) {
    // The latest hit time lives in the group's record, so the areas of one volley space their hits together.
    const auto timeToNextHit = [&] {
        return _invulnerabilityDuration - Time::Now() + GroupHit()->GetCharacterLatestHitTime(*character);
    };
    // With an interval of 0.5 and a latest hit 0.2 seconds ago, the wait is 0.3. A character
    // without a record has a latest hit at minus infinity, so it is hit without waiting.
    if (const float wait = timeToNextHit(); wait > 0) co_await Seconds(wait);
    while (Contains(_affectedCharacters, character)) {
        if (IsMaxHitReachedOnCharacter(*character)) co_return;
        // Another area of the group may have hit meanwhile. If that was 0.3 seconds ago at an
        // interval of 0.5, 0.2 remain, so this turn deals nothing and waits a whole interval.
        if (timeToNextHit() < RepeatTolerance) MakeHit(*character, true);
        co_await Seconds(_invulnerabilityDuration);
    }
}

void CharacterAreaHit::MakeHit(GameCharacter& character, bool isRepeat) {
    const bool announcesEntry = !isRepeat && _source;
    // The record is written before the hit, so code that runs inside ApplyHit already sees the new
    // count and time.
    GroupHit()->AddCharacterHit(character, false);
    ApplyHit(character);
    if (announcesEntry) PostCharacterEnter.Raise(*this, character);
}

}  // namespace game

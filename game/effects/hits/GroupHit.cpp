/*
 * Keeps a record of hits and of targetings for each character, found by instance ID with a linear
 * search. Reads go through ValueOf, which answers a default and adds nothing, while writes go
 * through EntryOf, which appends a missing entry. CharacterAreaHit reads the latest hit time to
 * space its repeats, so areas that share a record also share that timing.
 */
#include "game/effects/hits/GroupHit.h"

#include "engine/core/Time.h"
#include "game/characters/GameCharacter.h"

namespace game {

namespace {

template <class T>
using Entries = std::vector<std::pair<int, T>>;

template <class T>
T ValueOf(const Entries<T>& entries, const GameCharacter& character) {
    const auto found = std::ranges::find(entries, character.GetInstanceID(), &std::pair<int, T>::first);
    return found == entries.end() ? T() : found->second;
}

// The reference holds only until the next entry is appended, since the vector may then move its
// storage.
template <class T>
T& EntryOf(Entries<T>& entries, const GameCharacter& character) {
    const auto found = std::ranges::find(entries, character.GetInstanceID(), &std::pair<int, T>::first);
    return found == entries.end() ? entries.emplace_back(character.GetInstanceID(), T()).second : found->second;
}

}  // namespace

void GroupHit::Clear() {
    _characterHitTimes.clear();
    _targetedCharacters.clear();
}

void GroupHit::AddCharacterHit(const GameCharacter& character, bool ignoredCharacter) {
    CharacterHitTime& entry = EntryOf(_characterHitTimes, character);
    // Counts go 0, 1, 2. Once a character is ignored the -1 sticks, even through later calls
    // without the flag, until Clear.
    entry.Count = ignoredCharacter || entry.Count < 0 ? -1 : entry.Count + 1;
    entry.LatestHitTime = engine::Time::Now();
}

float GroupHit::GetCharacterLatestHitTime(const GameCharacter& character) const {
    return ValueOf(_characterHitTimes, character).LatestHitTime;
}

int GroupHit::GetCharacterHitCount(const GameCharacter& character) const {
    return ValueOf(_characterHitTimes, character).Count;
}

void GroupHit::AddTargetedCharacter(const GameCharacter& character) {
    ++EntryOf(_targetedCharacters, character);
}

int GroupHit::GetTargetedCharacterCount(const GameCharacter& character) const {
    return ValueOf(_targetedCharacters, character);
}

}  // namespace game

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class GameCharacter;

/// How often and when each character was hit, and how often it was picked as a target.
/// An area hit has one of its own, or shares one with the rest of its volley.
class GroupHit {
public:
    struct CharacterHitTime {
        float LatestHitTime = -engine::Infinity;
        /// -1 marks a character that the group never hits.
        int Count = 0;
    };

    void Clear();

    void AddCharacterHit(const GameCharacter& character, bool ignoredCharacter);
    float GetCharacterLatestHitTime(const GameCharacter& character) const;
    int GetCharacterHitCount(const GameCharacter& character) const;

    void AddTargetedCharacter(const GameCharacter& character);
    int GetTargetedCharacterCount(const GameCharacter& character) const;

private:
    // By instance ID. A record holds a handful of characters, and a flat list keeps its memory from shot to shot.
    std::vector<std::pair<int, CharacterHitTime>> _characterHitTimes;
    std::vector<std::pair<int, int>> _targetedCharacters;
};

/// The records are shared because shots in flight outlive the action that fired them.
using GroupHitList = std::vector<std::shared_ptr<GroupHit>>;

}  // namespace game

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/effects/EffectInfo.h"

namespace engine {
class Reader;
}

/// What the effects that carry other effects have in common.
namespace game {

class GameCharacter;

using EffectList = std::vector<EffectInfo>;

/// Which entries of a list are due.
enum class HitPhase { Any, BeforeHit, AfterHit };

/// Adds the entries that are due to the character, if there is one. Refusals are ignored.
void AddEffects(GameCharacter* target, std::span<const EffectInfo> effects, GameCharacter* source,
                HitPhase phase = HitPhase::Any, int damage = 0, engine::Vec3 forceOrigin = {});

/// Removes the effect's whole stack, also from a character that is spawning or dying.
void EndStack(GameCharacter& target, const Effect& effect);

/// Complains of entries that could never be applied.
void ValidateEffects(std::span<const EffectInfo> effects, std::string_view field, engine::Reader& reader);

}  // namespace game

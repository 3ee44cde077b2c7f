/*
 * Deals bits to tag names in load order; a name loaded again keeps its bit.
 */
#include "game/effects/tags/EffectTag.h"

#include "engine/core/Log.h"

namespace game {

void EffectTag::OnLoaded() {
    constexpr std::size_t Bits = 32;
    static std::map<std::string, std::uint32_t> nameToID;
    // The size is read before the insert: the first name gets 1, the third 4.
    const auto [entry, isNew] = nameToID.try_emplace(Name(), 1u << nameToID.size() % Bits);
    _id = entry->second;
    if (isNew && nameToID.size() > Bits) engine::Log::Error("Can't have more than 32 EffectTag asset in the project.");
}

}  // namespace game

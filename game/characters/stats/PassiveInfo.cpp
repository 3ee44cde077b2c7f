/*
 * Resolves a slot to the effect entry to apply, reading the bare effect only when no passive is
 * set.
 */
#include "game/characters/stats/PassiveInfo.h"

namespace game {

using namespace engine;

void PassiveInfo::Describe(Type<PassiveInfo>& type) {
    type.Field("_passive", &PassiveInfo::_passive);
    type.Field("_level", &PassiveInfo::_level);
    type.Field("_effectInfo", &PassiveInfo::_effectInfo);
}

void PassiveInfo::SetLevel(int level) {
    // For a passive without levels this stores 0, which `Level` reads as 1.
    _level = level < 1 ? 1 : std::min(level, MaxLevel());
}

bool PassiveInfo::IsEmpty() const {
    return !(_passive && _passive->MaxLevel() > 0) && !_effectInfo.Effect();
}

EffectInfo PassiveInfo::GetEffectInfo() const {
    return _passive ? _passive->GetEffectInfo(Level()) : _effectInfo;
}

}  // namespace game

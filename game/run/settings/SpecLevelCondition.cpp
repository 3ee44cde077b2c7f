/*
 * Tests the device's level against a set of bits.
 */
#include "game/run/settings/SpecLevelCondition.h"

#include "game/run/GameSettings.h"

namespace game {

void SpecLevelCondition::Describe(engine::Type<SpecLevelCondition>& type) {
    type.Base<SettingCondition>();
    type.Field("_specLevel", &SpecLevelCondition::_specLevel);
}

bool SpecLevelCondition::Holds() const {
    // Without the cap, a level above High would test a bit that no value here stands for.
    const auto level = std::min(GameSettings::Instance().SpecLevel(), GameSettings::SpecLevelType::High);
    return (static_cast<int>(_specLevel) & 1 << static_cast<int>(level)) != 0;
}

}  // namespace game

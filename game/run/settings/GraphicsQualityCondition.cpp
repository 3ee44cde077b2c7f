/*
 * Tests the current graphics quality against a set of bits.
 */
#include "game/run/settings/GraphicsQualityCondition.h"

#include "game/run/GameSettings.h"

namespace game {

void GraphicsQualityCondition::Describe(engine::Type<GraphicsQualityCondition>& type) {
    type.Base<SettingCondition>();
    type.Field("_graphicsQuality", &GraphicsQualityCondition::_graphicsQuality);
}

bool GraphicsQualityCondition::Holds() const {
    const auto level = GameSettings::Instance().GraphicsQuality();
    // Level n owns bit n: a mask of 5 holds at levels 0 and 2.
    return (static_cast<int>(_graphicsQuality) & 1 << static_cast<int>(level)) != 0;
}

}  // namespace game

#pragma once

#include "game/run/settings/SettingCondition.h"

namespace game {

/// Holds at the graphics qualities that are listed.
class GraphicsQualityCondition : public SettingCondition {
public:
    enum class GraphicsQualityType { Low = 1, Medium = 2, High = 4 };

    static void Describe(engine::Type<GraphicsQualityCondition>& type);

private:
    bool Holds() const override;

    GraphicsQualityType _graphicsQuality{};
};

}  // namespace game

#pragma once

#include "game/run/settings/SettingCondition.h"

namespace game {

/// Holds on the devices whose level is listed. High stands for VeryHigh too.
class SpecLevelCondition : public SettingCondition {
public:
    enum class SpecLevelType { VeryLow = 1, Low = 2, Medium = 4, High = 8 };

    static void Describe(engine::Type<SpecLevelCondition>& type);

private:
    bool Holds() const override;

    SpecLevelType _specLevel{};
};

}  // namespace game

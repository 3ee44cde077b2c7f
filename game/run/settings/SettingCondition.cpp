/*
 * Asks the subclass once, at creation, so a setting that changes later does not bring the other
 * nodes back.
 */
#include "game/run/settings/SettingCondition.h"

namespace game {

void SettingCondition::Describe(engine::Type<SettingCondition>& type) {
    type.Field("_activateIfCondition", &SettingCondition::_activateIfCondition);
    type.Field("_activateIfNotCondition", &SettingCondition::_activateIfNotCondition);
}

void SettingCondition::OnCreate() {
    const bool holds = Holds();
    for (const auto& node : holds ? _activateIfCondition : _activateIfNotCondition) {
        if (node) node->SetActive(true);
    }
    // Runs second, so a node that is in both lists ends up destroyed. Empty entries are skipped.
    for (const auto& node : holds ? _activateIfNotCondition : _activateIfCondition) {
        if (!node) continue;
        node->Destroy();
        node->SetActive(false);
    }
}

}  // namespace game

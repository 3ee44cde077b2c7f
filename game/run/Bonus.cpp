/*
 * Describes a bonus asset's fields, fills in a missing name on load, and answers whether and how
 * readily the bonus is drawn for a weapon and a passive level.
 */
#include "game/run/Bonus.h"

#include "engine/render/textures/Sprite.h"
#include "toolkit/extensions/Texts.h"

namespace game {

using namespace engine;

void Bonus::Describe(Type<Bonus>& type) {
    type.Field("_icon", &Bonus::_icon);
    type.Field("_mainColor", &Bonus::_mainColor);
    type.Field("_shadowColor", &Bonus::_shadowColor);
    type.Field("_passive", &Bonus::_passive);
    type.Field("_displayedName", &Bonus::_displayedName);
    type.Field("_description", &Bonus::_description);
    type.Field("_randomWeight", &Bonus::_randomWeight).AtLeast(0);
    type.Field("_isHeal", &Bonus::_isHeal);
    type.Field("_isHiddenInMenus", &Bonus::_isHiddenInMenus);
    type.Field("_isRoomBonus", &Bonus::_isRoomBonus);
    type.Field("_isLevelUpBonus", &Bonus::_isLevelUpBonus);
    type.Field("_constraintWeapon", &Bonus::_constraintWeapon);
}

void Bonus::OnLoaded() {
    if (_displayedName.empty()) _displayedName = toolkit::StringExtender::ToTitle(Name());
}

bool Bonus::CanApplyOn(AttackType attackType) const {
    if (_constraintWeapon == ConstraintWeapon::None) return true;
    // The flags come in the order of the weapons.
    return attackType != AttackType::Undefined &&
           (static_cast<int>(_constraintWeapon) & (1 << (static_cast<int>(attackType) - 1))) != 0;
}

float Bonus::GetRandomWeight(int level) const {
    if (!_passive) return _randomWeight;
    // The divisor is at least 1, so a passive with a single level does not divide by zero. With
    // weight 1 and 5 levels the slope is -0.125, which gives 0.5 at level 4.
    const float slope = _randomWeight * -0.5f / static_cast<float>(std::max(_passive->MaxLevel() - 1, 1));
    return _randomWeight + slope * static_cast<float>(level);
}

}  // namespace game

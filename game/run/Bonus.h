#pragma once

#include "game/characters/actions/AttackType.h"
#include "game/characters/stats/Passive.h"

namespace game {

/// A passive skill that the bonus choice offers, for the rest of the run.
class Bonus : public engine::Asset {
public:
    /// Flags: the weapons that the bonus is offered for. `None` means all.
    enum class ConstraintWeapon { None = 0, Carbine = 1, Repeater = 2, Revolver = 4, Shotgun = 8 };

    static void Describe(engine::Type<Bonus>& type);

    std::string Id() const { return "BONUS." + Name(); }
    engine::Sprite* Icon() const { return _icon; }
    engine::Color MainColor() const { return _mainColor; }
    engine::Color ShadowColor() const { return _shadowColor; }
    /// May be null.
    game::Passive* Passive() const { return _passive; }
    const std::string& DisplayedName() const { return _displayedName; }
    const std::string& Description() const { return _description; }
    /// Always offered in a bonus room; it heals instead of raising a passive.
    bool IsHeal() const { return _isHeal; }
    bool IsHiddenInMenus() const { return _isHiddenInMenus; }
    bool IsRoomBonus() const { return _isRoomBonus; }
    bool IsLevelUpBonus() const { return _isLevelUpBonus; }

    bool CanApplyOn(AttackType attackType) const;
    /// The draw weight for a player who holds the passive at that level. It halves on the way to the last level.
    float GetRandomWeight(int level) const;

    /// Without a displayed name, the asset's name in title case serves.
    void OnLoaded() override;

private:
    engine::Ref<engine::Sprite> _icon;
    engine::Color _mainColor = engine::Color::White;
    engine::Color _shadowColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<game::Passive> _passive;
    std::string _displayedName;
    std::string _description;
    float _randomWeight = 1;
    bool _isHeal = false;
    bool _isHiddenInMenus = false;
    bool _isRoomBonus = false;
    bool _isLevelUpBonus = false;
    ConstraintWeapon _constraintWeapon = ConstraintWeapon::None;
};

}  // namespace game

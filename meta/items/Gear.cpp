/*
 * Works out a gear's stats, effects and display lines from its level, its rarity and the design
 * data found by its id. The rarity decides both which stats apply and how high the level can go.
 */
#include "meta/items/Gear.h"

#include "meta/catalogue/MetaData.h"
#include "meta/menu/thumbnails/UIGear.h"

namespace meta {

void Gear::Describe(engine::Type<Gear>& type) {
    type.Base<Item>();
    type.Field("_level", &Gear::_level).Between(1, MaxLevels.back());
    type.Field("_rarity", &Gear::_rarity);
}

Gear::Gear(std::string dataId, int id, int level, int rarity)
    : Item(std::move(dataId)), _id(id), _rarity(static_cast<meta::Rarity>(std::clamp(rarity, 0, RarityCount - 1))) {
    // Comes after _rarity is set, as the cap depends on it: rarity 1 with a stored level 25 gives
    // level 20.
    SetLevel(level);
}

void Gear::SetLevel(int level) {
    _level = std::clamp(level, 1, MaxLevel());
}

// The level stays while the cap rises, from 10 to 20 on the first step.
void Gear::IncrementRarity() {
    if (_rarity != meta::Rarity::Legendary) _rarity = static_cast<meta::Rarity>(static_cast<int>(_rarity) + 1);
}

MetaStatsModifiers Gear::GetStats(int level, meta::Rarity rarity) const {
    const GearData::UnlockedStatsType& unlocked = Data()->UnlockedStats(rarity);
    // The base stats are those of level 1, so level 4 adds three times the bonus.
    return unlocked.BaseStats + unlocked.StatsBonusPerLevel * (level - 1);
}

int Gear::GetUnlockedEffect(std::vector<engine::Ref<game::Effect>>& effects) const {
    const std::size_t before = effects.size();
    // Effects add up over the rarities, unlike stats, which come from one rarity alone.
    for (int rarity = 0; rarity <= static_cast<int>(_rarity); ++rarity) {
        std::ranges::copy(Data()->UnlockedStats(static_cast<meta::Rarity>(rarity)).Effects,
                          std::back_inserter(effects));
    }
    // Counts only the new effects, as the caller's list may already hold others.
    return static_cast<int>(effects.size() - before);
}

std::vector<StatLine> Gear::GetStatsUIInfos() const {
    std::vector<StatLine> lines;
    // At the cap the next level is the current one, so both sets of stats are equal.
    Data()->FillUIInfos(lines, Stats(), GetStats(std::min(_level + 1, MaxLevel()), _rarity));
    return lines;
}

UIGear& Gear::CreateThumbnail(engine::Node* parent) const {
    return UIGear::Create(MetaData::Instance().GearThumbnail(), Share(*this), parent);
}

std::string Gear::ToString() const {
    return fmt::format("#{0} ({1}) {2} lv.{3}", _id, engine::EnumName(_rarity), DataId(), _level);
}

GearData* Gear::FetchData(const std::string& dataId) const {
    return MetaData::Instance().GetGearData(dataId);
}

}  // namespace meta

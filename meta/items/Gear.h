#pragma once

#include "meta/items/GearData.h"
#include "meta/items/Item.h"

namespace game {
class VorbexBody;
}

namespace meta {

class UIGear;

/// One piece of gear, whose stats follow from its design data, rarity and level.
class Gear : public Item<GearData> {
public:
    static constexpr int UpgradeGoldBase = 150;
    static constexpr int UpgradeGoldGap = 500;
    static constexpr int UpgradeLevelGap = 10;
    static constexpr std::array MaxLevels{10, 20, 30, 40, 50};
    /// The id of a gear outside the account.
    static constexpr int NoId = -1;

    static void Describe(engine::Type<Gear>& type);

    Gear() = default;
    Gear(GearData& data, int id, meta::Rarity rarity = meta::Rarity::Common) : Item(data), _id(id), _rarity(rarity) {}
    Gear(const Gear& gear, int id) : Gear(gear) { _id = id; }
    /// From the stored record: rarity and level are brought into range.
    Gear(std::string dataId, int id, int level, int rarity);

    int Id() const { return _id; }
    int Level() const { return _level; }
    void SetLevel(int level);
    int MaxLevel() const { return MaxLevels[static_cast<int>(_rarity)]; }
    meta::Rarity Rarity() const override { return _rarity; }
    /// Legendary stays.
    void IncrementRarity();
    bool CanMergeWith(const Gear& other) const { return Data() == other.Data() && _rarity == other._rarity; }

    MetaStatsModifiers GetStats(int level, meta::Rarity rarity) const;
    MetaStatsModifiers Stats() const { return GetStats(_level, _rarity); }
    /// Appends the effects of every rarity up to its own, and answers how many.
    int GetUnlockedEffect(std::vector<engine::Ref<game::Effect>>& effects) const;
    /// With what the next level would change.
    std::vector<StatLine> GetStatsUIInfos() const;

    UIGear& CreateThumbnail(engine::Node* parent) const;
    void ApplyOnModel(game::VorbexBody& body) const;
    std::string ToString() const override;

private:
    GearData* FetchData(const std::string& dataId) const override;

    int _id = NoId;
    int _level = 1;
    meta::Rarity _rarity = meta::Rarity::Common;
};

}  // namespace meta

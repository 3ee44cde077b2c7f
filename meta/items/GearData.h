#pragma once

#include "meta/items/ItemData.h"
#include "meta/items/MetaStatsModifiers.h"
#include "meta/items/StatLine.h"

namespace game {
class Effect;
}

namespace meta {

/// A kind of gear. A rarity's stats replace those of the rarity below; its effects add to them.
class GearData : public ItemData {
public:
    struct UnlockedStatsType {
        static void Describe(engine::Type<UnlockedStatsType>& type);

        MetaStatsModifiers BaseStats;
        MetaStatsModifiers StatsBonusPerLevel;
        std::vector<engine::Ref<game::Effect>> Effects;
    };

    static void Describe(engine::Type<GearData>& type);

    /// "WEAPON." and so on, then the asset's name.
    std::string Id() const override;
    GearType Type() const { return _type; }
    /// May be null.
    engine::Node* Model() const { return _model; }
    const UnlockedStatsType& UnlockedStats(Rarity rarity) const { return _unlockedStats.at(static_cast<int>(rarity)); }

    virtual float GetAverageFireRateInterval(const MetaStatsModifiers&) const { return 0; }
    /// Appends a line for each stat that is not 0 or is about to change.
    virtual void FillUIInfos(std::vector<StatLine>& list, const MetaStatsModifiers& stats,
                             const MetaStatsModifiers& nextStats) const;
    void FillUIInfos(std::vector<StatLine>& list, const MetaStatsModifiers& stats) const {
        FillUIInfos(list, stats, stats);
    }

private:
    GearType _type = GearType::Weapon;
    engine::Ref<engine::Node> _model;
    std::array<UnlockedStatsType, RarityCount> _unlockedStats;
};

}  // namespace meta

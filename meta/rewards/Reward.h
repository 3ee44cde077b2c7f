#pragma once

#include "meta/items/Gear.h"
#include "meta/items/Resource.h"

namespace meta {

class MetaPlayerAccount;

/// Up to six things given together. The parts that are present are numbered from 0 in the order of the fields.
class Reward {
public:
    static constexpr int AllParts = -1;

    static void Describe(engine::Type<Reward>& type);

    int GetSubRewardCount() const;
    /// Does not save.
    void Claim(MetaPlayerAccount& account, int index = AllParts) const;
    /// One for each part, in order.
    void CreateThumbnails(engine::Node& parent) const;

    bool HasResource() const { return Resource.Amount() > 0 && Resource.Data(); }
    bool HasGear() const { return Gear.Data() != nullptr; }

    int GoldCount = 0, GemCount = 0, EnergyCount = 0, ExpCount = 0;
    meta::Resource Resource;
    meta::Gear Gear;
};

}  // namespace meta

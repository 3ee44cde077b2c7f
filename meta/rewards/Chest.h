#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Task.h"
#include "meta/items/Gear.h"
#include "meta/items/Resource.h"
#include "meta/rewards/ChestData.h"

namespace meta {

class MetaPlayerAccount;

/// Yields one random gear and one of the material that upgrades it.
class Chest {
public:
    /// Raised after the account was saved, with the rolled gear, not the account's copy. The material may be null.
    static engine::Event<const Chest&, const Gear&, const Resource*>& Opened();

    explicit Chest(ChestData& data) : _data(data) {}

    ChestData& Data() const { return *_data; }
    const Cost& GetCost() const { return _data->Costs().at(0); }
    bool CanOpen(const MetaPlayerAccount& account) const;
    /// Does not ask `CanOpen`. Gold and gems open it inside the call; an advert opens it once it has been watched.
    void Open(MetaPlayerAccount& account) const;
    Gear GetGearReward() const;

private:
    static engine::Routine OpenAfterAdvert(Chest chest, engine::Ref<MetaPlayerAccount> account);
    void Give(MetaPlayerAccount& account) const;

    engine::Ref<ChestData> _data;
};

}  // namespace meta

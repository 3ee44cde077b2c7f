/*
 * Both ways of paying end in Give: gold and gems are subtracted just before it, and an advert
 * reaches it through a coroutine once the video was watched. Give rolls the gear, adds the rewards
 * to the account, saves and only then tells the listeners. Since the payment or the used-up free
 * chest is noted before Give, one save stores it together with the reward.
 */
#include "meta/rewards/Chest.h"

#include <numeric>

#include "engine/core/Log.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/backend/Backend.h"
#include "meta/catalogue/MetaData.h"
#include "toolkit/extensions/Lists.h"
#include "toolkit/ui/UIPopup.h"

namespace meta {

using namespace engine;

Event<const Chest&, const Gear&, const Resource*>& Chest::Opened() {
    static Event<const Chest&, const Gear&, const Resource*> opened;
    return opened;
}

bool Chest::CanOpen(const MetaPlayerAccount& account) const {
    const auto& [quantity, currency] = GetCost();
    if (currency == "Gold") return account.Gold() >= quantity;
    if (currency == "Gem") return account.Gem() >= quantity;
    if (currency == "Key1") return account.Key1 >= quantity;
    if (currency == "Key2") return account.Key2 >= quantity;
    if (currency == "Ad") return true;
    Log::Error("{0}: \"{1}\" currency not supported", _data->Name(), currency);
    return false;
}

void Chest::Open(MetaPlayerAccount& account) const {
    const auto& [quantity, currency] = GetCost();
    if (currency == "Ad") {
        Routines::StartUnbound(account, OpenAfterAdvert(*this, account));
    } else if (currency == "Gold" || currency == "Gem") {
        currency == "Gold" ? account.AddGold(-quantity) : account.AddGem(-quantity);
        Give(account);
    } else {
        Log::Error("Wrong currency id \"{0}\"", currency);
    }
}

// Takes the chest by value, so the coroutine holds its own copy while it waits for the advert,
// whatever becomes of the shop's.
Routine Chest::OpenAfterAdvert(Chest chest, Ref<MetaPlayerAccount> account) {
    const Ref<toolkit::UIPopup> spinner = Meta::Instance().Spinner();
    spinner->Show();
    const bool wasWatched = co_await Backend::Instance().ShowRewardedVideoAd();
    spinner->HideInstant();
    if (!wasWatched) co_return;
    account->DailyFreeChestOpened = true;
    chest.Give(*account);
}

void Chest::Give(MetaPlayerAccount& account) const {
    // Saving rebuilds the shop, which may destroy this chest.
    const Chest chest = *this;
    const Gear gear = GetGearReward();
    account.AddGear(gear);
    std::optional<Resource> material;
    if (ResourceData* data = MetaData::Instance().GetResourceData(gear.Data()->Type())) {
        material.emplace(*data, 1);
        account.AddResource(*data, 1);
    }
    account.Save();
    // The material lives in this call's frame, so a listener that needs it after the event must
    // copy it.
    Opened().Raise(chest, gear, material ? &*material : nullptr);
}

Gear Chest::GetGearReward() const {
    GearData& data = *toolkit::ArrayExtender::GetRandom(MetaData::Instance().GearDatas());
    const auto& weights = _data->GearDropRates();
    // A weighted draw: the first rarity whose running sum reaches the draw wins. With weights that
    // begin 70, 20, 10, a draw of 75 passes 70 and stops at 90, the second rarity.
    const float draw = Random().Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    float sum = 0;
    for (int rarity = 0; rarity < RarityCount; ++rarity) {
        if ((sum += weights[rarity]) >= draw) return {data, Gear::NoId, static_cast<Rarity>(rarity)};
    }
    return {data, Gear::NoId};
}

}  // namespace meta

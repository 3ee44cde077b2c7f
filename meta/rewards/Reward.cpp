/*
 * Gives a reward to an account, whole or one part at a time, and draws a thumbnail for each part.
 */
#include "meta/rewards/Reward.h"

#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"

namespace meta {

void Reward::Describe(engine::Type<Reward>& type) {
    type.Field("GoldCount", &Reward::GoldCount).AtLeast(0);
    type.Field("GemCount", &Reward::GemCount).AtLeast(0);
    type.Field("EnergyCount", &Reward::EnergyCount).AtLeast(0);
    type.Field("ExpCount", &Reward::ExpCount).AtLeast(0);
    type.Field("Resource", &Reward::Resource);
    type.Field("Gear", &Reward::Gear);
}

int Reward::GetSubRewardCount() const {
    return (GoldCount > 0) + (GemCount > 0) + (EnergyCount > 0) + (ExpCount > 0) + HasResource() + HasGear();
}

void Reward::Claim(MetaPlayerAccount& account, int index) const {
    int part = 0;
    // Numbers only the parts that are present, because an absent one stops before `part++`. With 5
    // gems, 10 experience and index 1, gold is skipped, gems are part 0 and not due, energy is
    // skipped, and experience is part 1 and given.
    const auto isDue = [&](bool isPresent) { return isPresent && (part++ == index || index == AllParts); };
    if (isDue(GoldCount > 0)) account.AddGold(GoldCount);
    if (isDue(GemCount > 0)) account.AddGem(GemCount);
    if (isDue(EnergyCount > 0)) account.AddEnergy(EnergyCount);
    if (isDue(ExpCount > 0)) account.AddExp(ExpCount);
    if (isDue(HasResource())) account.AddResource(*Resource.Data(), Resource.Amount());
    if (isDue(HasGear())) account.AddGear(Gear);
}

void Reward::CreateThumbnails(engine::Node& parent) const {
    // Keeps the order of Claim, so that the thumbnail at position n shows the part that Claim
    // gives for index n.
    for (const auto& [id, count] :
         {std::pair{"Gold", GoldCount}, {"Gem", GemCount}, {"Energy", EnergyCount}, {"Exp", ExpCount}}) {
        if (count > 0) MetaData::Instance().CreateCurrencyThumbnail(id, count, &parent);
    }
    if (HasResource()) Resource.CreateThumbnail(&parent);
    if (HasGear()) Gear.CreateThumbnail(&parent);
}

}  // namespace meta

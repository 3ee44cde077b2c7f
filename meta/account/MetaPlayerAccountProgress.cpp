/*
 * Tracks the account's lasting progress: talent levels, rooms reached in each chapter, and chapter
 * rewards claimed. The sum of all talent levels drives the talent side, as it sets the next price,
 * the place in the fixed upgrade order and the account level needed. InitializeTalents has to run
 * before upgrades, because GetTalentToUpgrade looks among existing talents and creates none.
 * Chapter progress in turn decides which chapters are open.
 */
#include "engine/core/Log.h"
#include "game/characters/stats/Passive.h"
#include "game/run/chapters/GameChapter.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"

namespace meta {

namespace {

std::string SubRewardKey(int chapter, int reward, int subReward) {
    // The dots keep the numbers apart: chapter 1, reward 12 gives "1.12.0", while chapter 11,
    // reward 2 gives "11.2.0".
    return fmt::format("{0}.{1}.{2}", chapter, reward, subReward);
}

}  // namespace

void MetaPlayerAccount::InitializeTalents() {
    for (const auto& data : MetaData::Instance().TalentDatas()) GetTalent(*data);
}

std::shared_ptr<Talent> MetaPlayerAccount::GetTalent(TalentData& data) {
    const auto found = std::ranges::find(_talents, data.Id(), &Talent::DataId);
    // Created on first request, so the lookup has a lasting effect: the new talent joins _talents.
    return found != _talents.end() ? *found : _talents.emplace_back(std::make_shared<Talent>(data));
}

int MetaPlayerAccount::GetTalentUpgradeCount() const {
    int count = 0;
    for (const auto& talent : _talents) count += talent->Level();
    return count;
}

int MetaPlayerAccount::GetTalentUpgradeGoldCost() const {
    // After three upgrades the next costs four times the base. Adding 1.0 makes the product a
    // double, so it cannot overflow an int before the conversion.
    return engine::ToInt(Talent::UpgradeBaseTalentCost * (GetTalentUpgradeCount() + 1.0));
}

std::shared_ptr<Talent> MetaPlayerAccount::GetTalentToUpgrade() const {
    const auto& order = MetaData::Instance().TalentDatasUpgradeOrder();
    const int count = GetTalentUpgradeCount();
    if (count >= std::ssize(order)) return nullptr;
    // The count doubles as an index: after two upgrades, order[2] names the third. The check above
    // keeps it inside the list.
    const auto found = std::ranges::find(_talents, order[count]->Id(), &Talent::DataId);
    return found == _talents.end() ? nullptr : *found;
}

bool MetaPlayerAccount::CanUpgradeTalent(TalentValidation* validation) const {
    const int count = GetTalentUpgradeCount();
    const bool hasTalentLeft = std::ranges::any_of(_talents, &Talent::CanUpgrade) &&
                               count < std::ssize(MetaData::Instance().TalentDatasUpgradeOrder());
    // The account level caps the upgrades in total, not per talent: at level 5 a fifth upgrade is
    // allowed (4 < 5), a sixth is not.
    const TalentValidation result{_gold >= GetTalentUpgradeGoldCost(), hasTalentLeft, count < _level};
    if (validation) *validation = result;
    return result.HasGold && result.HasTalentLeft && result.HasAccountLevel;
}

std::shared_ptr<Talent> MetaPlayerAccount::UpgradeTalent() {
    const std::shared_ptr<Talent> talent = CanUpgradeTalent() ? GetTalentToUpgrade() : nullptr;
    if (!talent) return nullptr;
    if (talent->CanUpgrade()) {
        // Charged before the upgrade, because the price follows the sum of levels and would
        // already be one step higher afterwards.
        AddGold(-GetTalentUpgradeGoldCost());
        talent->Upgrade();
        TalentUpgraded.Raise(*this, *talent);
    } else {
        // Reached when the upgrade order names a talent more often than it has levels. Nothing is
        // charged, and no event is raised.
        const TalentData* data = talent->Data();
        engine::Log::Error("At talent upgrade #{0} the talent \"{1}\" already reached the max level ({2}/{3}) #GD",
                           GetTalentUpgradeCount(), data ? data->Title() : talent->DataId(), talent->Level(),
                           data ? std::to_string(data->Passive().MaxLevel()) : "?");
    }
    return talent;
}

int MetaPlayerAccount::GetChapterProgress(int chapterIndex) const {
    return chapterIndex >= 0 && chapterIndex < std::ssize(_chaptersProgress) ? _chaptersProgress[chapterIndex] : 0;
}

void MetaPlayerAccount::SafeSetChapterProgress(int chapterIndex, int progress) {
    if (chapterIndex < 0) return;
    if (chapterIndex >= std::ssize(_chaptersProgress)) _chaptersProgress.resize(chapterIndex + 1);
    // Progress never goes down, so replaying a chapter and getting less far keeps the best result.
    // Chapters skipped by the resize start at 0.
    _chaptersProgress[chapterIndex] = std::max(_chaptersProgress[chapterIndex], progress);
}

bool MetaPlayerAccount::IsChapterAvailable(int chapterIndex) const {
    const auto& chapters = MetaData::Instance().GameChapters();
    if (chapterIndex <= 0) return true;
    return chapterIndex < std::ssize(chapters) &&
           GetChapterProgress(chapterIndex - 1) >= chapters[chapterIndex - 1]->RoomCount();
}

bool MetaPlayerAccount::IsChapterSubRewardClaimed(int chapterIndex, int rewardIndex, int subRewardIndex) const {
    return _chaptersSubRewardsClaimed.contains(SubRewardKey(chapterIndex, rewardIndex, subRewardIndex));
}

void MetaPlayerAccount::SetChapterSubRewardClaimed(int chapterIndex, int rewardIndex, int subRewardIndex) {
    _chaptersSubRewardsClaimed.insert(SubRewardKey(chapterIndex, rewardIndex, subRewardIndex));
}

void MetaPlayerAccount::DebugUnlockAllChapters() {
    const auto& chapters = MetaData::Instance().GameChapters();
    for (int index = 0; index < std::ssize(chapters); ++index)
        SafeSetChapterProgress(index, chapters[index]->RoomCount());
}

}  // namespace meta

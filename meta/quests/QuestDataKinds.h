/*
 * Ties each kind of quest data to a target field and to the quest that counts towards it.
 * DescribeTarget stores the differently named fields in the one target of QuestData, which the
 * quests compare with their count.
 */
#pragma once

#include "meta/quests/DailyQuestData.h"

/// The kinds of daily quest. They differ only in what their quest counts, and in their name for the target.
namespace meta {

class FinishRoomsQuestData : public DailyQuestData {
public:
    static void Describe(engine::Type<FinishRoomsQuestData>& type) { DescribeTarget(type, "_roomsCount"); }
    int RoomsCount() const { return Target(); }
    std::shared_ptr<DailyQuest> CreateQuest() override;
};

class MergeGearQuestData : public DailyQuestData {
public:
    static void Describe(engine::Type<MergeGearQuestData>& type) { DescribeTarget(type, "_mergeCount"); }
    int MergeCount() const { return Target(); }
    std::shared_ptr<DailyQuest> CreateQuest() override;
};

class UpgradeGearQuestData : public DailyQuestData {
public:
    // The talent kind uses this field name too; the two stay apart because each type is described
    // on its own.
    static void Describe(engine::Type<UpgradeGearQuestData>& type) { DescribeTarget(type, "_upgradeCount"); }
    int UpgradeCount() const { return Target(); }
    std::shared_ptr<DailyQuest> CreateQuest() override;
};

class UpgradeTalentQuestData : public DailyQuestData {
public:
    static void Describe(engine::Type<UpgradeTalentQuestData>& type) { DescribeTarget(type, "_upgradeCount"); }
    int UpgradeCount() const { return Target(); }
    std::shared_ptr<DailyQuest> CreateQuest() override;
};

// The quest made from this is ReviveQuest, which adds the ads the player watched in a run when
// that run ends.
class WatchAdsQuestData : public DailyQuestData {
public:
    static void Describe(engine::Type<WatchAdsQuestData>& type) { DescribeTarget(type, "_adCount"); }
    int AdCount() const { return Target(); }
    std::shared_ptr<DailyQuest> CreateQuest() override;
};

}  // namespace meta

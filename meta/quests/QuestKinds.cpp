/*
 * Defines the quests behind the daily quest data, and makes them from that data or from a stored
 * class name. A quest listens either to the end of runs, adding what the run yielded, or to one
 * account event, adding 1 each time; both go through Advance, which may complete it. A new quest
 * has neither account nor data id, so Restore must come before Register.
 */
#include "game/run/Game.h"
#include "game/run/chapters/GameChapter.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/quests/DailyQuest.h"
#include "meta/quests/QuestDataKinds.h"

namespace meta {

namespace {

template <class TData, MetaScreenType Page>
class QuestOf : public DailyQuest {
    void Go() override { Meta::Instance().Show(Page); }
    // Data of another kind makes Quest::Data return null, which keeps the quest from registering,
    // completing or paying.
    bool Fits(const QuestData& data) const override { return dynamic_cast<const TData*>(&data) != nullptr; }
};

/// Counts when a run ends.
template <class TData>
class RunQuest : public QuestOf<TData, MetaScreenType::World> {
    virtual int CountIn(const game::Game& game) const = 0;

    void OnRegister() override {
        if (Meta::HasInstance()) Meta::Instance().GameSessionEnded.Add(this, &RunQuest::OnGameSessionEnded);
    }
    void OnUnregister() override {
        if (Meta::HasInstance()) Meta::Instance().GameSessionEnded.RemoveAll(this);
    }
    // The run's whole yield is added at once. With 7 rooms counted and a target of 10, a run of 4
    // brings the count to 11 and completes the quest.
    void OnGameSessionEnded(game::Game& game) { this->Advance(CountIn(game)); }
};

/// Counts one of the account's events.
template <class TData, MetaScreenType Page, auto Event>
class AccountQuest : public QuestOf<TData, Page> {
    // Event is a pointer to a member of the account, so each kind picks its event at compile time.
    void OnRegister() override { (this->Account().*Event).Add(this, &AccountQuest::OnCounted); }
    void OnUnregister() override { (this->Account().*Event).RemoveAll(this); }
    void OnCounted() { this->Advance(1); }
};

class FinishRoomsQuest : public RunQuest<FinishRoomsQuestData> {
    // Both names belong to the stored record. With another class name here, Create would no longer
    // recognise quests stored under this one.
    StoredNames Names() const override { return {"FinishRoomsQuest", "_currentRoomCount"}; }
    int CountIn(const game::Game& game) const override {
        const game::GameChapter* chapter = game.Chapter();
        // A run without a chapter yields 0, which Advance ignores.
        return chapter ? chapter->ClearedRoomCount() : 0;
    }
};

class ReviveQuest : public RunQuest<WatchAdsQuestData> {
    StoredNames Names() const override { return {"ReviveQuest", "_currentAdCount"}; }
    int CountIn(const game::Game& game) const override { return game.PlayerAdsWatched(); }
};

class MergeGearQuest
    : public AccountQuest<MergeGearQuestData, MetaScreenType::Equipment, &MetaPlayerAccount::GearMerged> {
    StoredNames Names() const override { return {"MergeGearQuest", "_currentMergeCount"}; }
};

class UpgradeGearQuest
    : public AccountQuest<UpgradeGearQuestData, MetaScreenType::Equipment, &MetaPlayerAccount::GearUpgraded> {
    // The talent quest has the same counter name; the class name tells the records apart.
    StoredNames Names() const override { return {"UpgradeGearQuest", "_currentUpgradeCount"}; }
};

class UpgradeTalentQuest
    : public AccountQuest<UpgradeTalentQuestData, MetaScreenType::Talent, &MetaPlayerAccount::TalentUpgraded> {
    StoredNames Names() const override { return {"UpgradeTalentQuest", "_currentUpgradeCount"}; }
};

template <class Kind>
std::shared_ptr<DailyQuest> Make() {
    return std::make_shared<Kind>();
}

}  // namespace

std::shared_ptr<DailyQuest> FinishRoomsQuestData::CreateQuest() {
    return Make<FinishRoomsQuest>();
}
std::shared_ptr<DailyQuest> MergeGearQuestData::CreateQuest() {
    return Make<MergeGearQuest>();
}
std::shared_ptr<DailyQuest> UpgradeGearQuestData::CreateQuest() {
    return Make<UpgradeGearQuest>();
}
std::shared_ptr<DailyQuest> UpgradeTalentQuestData::CreateQuest() {
    return Make<UpgradeTalentQuest>();
}
std::shared_ptr<DailyQuest> WatchAdsQuestData::CreateQuest() {
    return Make<ReviveQuest>();
}

// Makes one quest of each kind in turn until the name fits, and drops the others.
// "UpgradeTalentQuest" is found at the fourth. A kind left out of this list cannot be restored
// from a record, even if its data can create it.
std::shared_ptr<DailyQuest> DailyQuest::Create(std::string_view className) {
    for (const auto make : {Make<FinishRoomsQuest>, Make<MergeGearQuest>, Make<UpgradeGearQuest>,
                            Make<UpgradeTalentQuest>, Make<ReviveQuest>}) {
        if (std::shared_ptr<DailyQuest> quest = make(); quest->Names().Class == className) return quest;
    }
    return nullptr;
}

}  // namespace meta

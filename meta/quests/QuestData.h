#pragma once

#include "engine/scene/Task.h"
#include "meta/items/Gear.h"
#include "meta/items/Resource.h"

namespace meta {

class DailyQuest;

/// What designers say of a quest: how many of something it asks for, and what it pays.
class QuestData : public engine::Asset, public IData {
public:
    static constexpr std::string_view DailyQuestPath = "Assets/ScriptableObjects/Quests/Daily";

    static void Describe(engine::Type<QuestData>& type);

    /// Loads the "quests" bundle. When that fails, there are no quests, and `Failure` says why.
    static engine::Routine InitializeCoroutine();
    static bool IsInitialized() { return _isInitialized; }
    /// Empty unless the quests could not be read; then what the player is told of it.
    static const std::string& Failure() { return _failure; }
    /// In the bundle's order.
    static const std::vector<engine::Ref<QuestData>>& Instances() { return _instances; }
    static QuestData* GetById(std::string_view id);

    std::string Id() const override { return Name(); }
    /// With the target in the place of {0}.
    std::string Title() const;
    int Target() const { return _target; }
    int RewardExp() const { return _rewardExp; }
    int RewardEnergy() const { return _rewardEnergy; }
    int RewardGold() const { return _rewardGold; }
    int RewardGem() const { return _rewardGem; }
    virtual std::span<const Resource> RewardResources() const { return _rewardResources; }
    virtual std::span<const Gear> RewardGears() const { return _rewardGears; }

    virtual std::shared_ptr<DailyQuest> CreateQuest() = 0;

protected:
    template <class Kind>
    static void DescribeTarget(engine::Type<Kind>& type, std::string_view name) {
        type.template Base<QuestData>();
        type.Field(name, &QuestData::_target).Above(0);
    }

private:
    static inline std::vector<engine::Ref<QuestData>> _instances;
    static inline bool _isInitialized = false;
    static inline std::string _failure;

    std::string _title;
    int _target = 0;
    int _rewardExp = 0, _rewardEnergy = 0, _rewardGold = 0, _rewardGem = 0;
    std::vector<Resource> _rewardResources;
    std::vector<Gear> _rewardGears;
};

}  // namespace meta

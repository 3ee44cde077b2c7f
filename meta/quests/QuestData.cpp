/*
 * Loads the daily quests' data from their bundle into one shared list, which GetById then searches
 * by asset name.
 */
#include "meta/quests/QuestData.h"

#include "game/run/Bundles.h"

namespace meta {

using namespace engine;

void QuestData::Describe(Type<QuestData>& type) {
    type.Field("_title", &QuestData::_title).Required();
    type.Field("_rewardExp", &QuestData::_rewardExp).AtLeast(0);
    type.Field("_rewardEnergy", &QuestData::_rewardEnergy).AtLeast(0);
    type.Field("_rewardGold", &QuestData::_rewardGold).AtLeast(0);
    type.Field("_rewardGem", &QuestData::_rewardGem).AtLeast(0);
    type.Field("_rewardResources", &QuestData::_rewardResources);
    type.Field("_rewardGears", &QuestData::_rewardGears);
}

Routine QuestData::InitializeCoroutine() {
    if (!game::Bundles::UsesBundles()) throw std::runtime_error("Quest could not be loaded.");
    _failure.clear();
    const auto request = game::Bundles::Instance().LoadAsync("quests");
    co_await request->Finished();

    // Cleared only after the wait, so the former list stays readable during a reload; a failed
    // load leaves it empty.
    _instances.clear();
    _failure = request->Failure;
    // A bundle that cannot be read has been told once, by its own line, which names the damage.
    if (const AssetBundle* bundle = request->assetBundle) {
        for (const std::string& name : bundle->AssetNames()) {
            // The comparison heeds case, so the path is lowered to match the bundle's names.
            QuestData* data = name.starts_with(ToLower(DailyQuestPath)) ? bundle->Find<QuestData>(name) : nullptr;
            if (data) _instances.push_back(data);
        }
    }
    // Also set after a failed load: it means that loading has ended, and _failure tells how.
    _isInitialized = true;
}

QuestData* QuestData::GetById(std::string_view id) {
    for (const Ref<QuestData>& data : _instances) {
        if (data && data->Id() == id) return data;
    }
    return nullptr;
}

std::string QuestData::Title() const {
    constexpr std::string_view Place = "{0}";
    std::string title = _title;
    // Replaces every place, so a target of 5 turns "Clear {0} rooms" into "Clear 5 rooms". It ends
    // because digits never form a new place.
    for (std::size_t at; (at = title.find(Place)) != title.npos;)
        title.replace(at, Place.size(), std::to_string(_target));
    return title;
}

}  // namespace meta

/*
 * Shows one day of the calendar: reward thumbnails, a label, a mark for today and ticks for what
 * is claimed. Initialize needs Day to be set; it builds the thumbnails and, while _claimed is
 * active, the ticks in their finished state. Claim rewinds those ticks, plays them one after
 * another and gives the day's rewards to the account.
 */
#include "meta/menu/daily/UIDailyReward.h"

#include "engine/animation/Animation.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "meta/Meta.h"
#include "meta/catalogue/MetaData.h"
#include "toolkit/ui/UIUtils.h"
#include "toolkit/visuals/ColorOverTime.h"

namespace meta {

using namespace engine;

namespace {

/// A card has room for one part of a reward.
void CreateThumbnail(const Reward& reward, Node& parent) {
    // The first part found wins, in the order resource, gear, gold, gems: a reward of 100 gold and
    // 5 gems shows the gold alone.
    if (reward.Resource.Data()) {
        reward.Resource.CreateThumbnail(&parent);
    } else if (reward.HasGear()) {
        reward.Gear.CreateThumbnail(&parent);
    } else if (reward.GoldCount > 0) {
        MetaData::Instance().CreateCurrencyThumbnail("Gold", reward.GoldCount, &parent);
    } else if (reward.GemCount > 0) {
        MetaData::Instance().CreateCurrencyThumbnail("Gem", reward.GemCount, &parent);
    }
}

}  // namespace

void UIDailyReward::Describe(Type<UIDailyReward>& type) {
    type.Field("_itemContainer", &UIDailyReward::_itemContainer).Required();
    type.Field("_text", &UIDailyReward::_text).Required();
    type.Field("_claimed", &UIDailyReward::_claimed).Required();
    type.Field("_today", &UIDailyReward::_today).Required();
    type.Field("_dayAnimation", &UIDailyReward::_dayAnimation).Required();
    type.Field("_rewardAnimatorTemplate", &UIDailyReward::_rewardAnimatorTemplate).Required();
}

void UIDailyReward::Validate(Reader& reader) const {
    _rewardAnimatorTemplate->Require(reader, {"Claim"});
    if (!_claimed->IsActiveSelf()) reader.Error("store _claimed active, or past days get no ticks");
    if (!_text->GetComponent<toolkit::ColorOverTime>()) reader.Error("_text needs a ColorOverTime");
}

const DailyReward* UIDailyReward::DailyReward() const {
    const auto& days = MetaData::Instance().DailyRewards();
    // Null for a card beyond the catalogue's days: with 28 days, Day 28 has none. Such a card
    // keeps its label but gets no thumbnails and grants nothing.
    return Day >= 0 && Day < std::ssize(days) ? &days[Day] : nullptr;
}

void UIDailyReward::SetIsToday(bool isToday) {
    _today->SetActive(isToday);
    _text->GetComponent<toolkit::ColorOverTime>()->SetEnabled(isToday);
}

void UIDailyReward::Initialize() {
    // Emptied first, since each child of the container is later stretched and given a tick.
    toolkit::UIUtils::DestroyChildren(*_itemContainer);
    if (const auto* day = DailyReward()) {
        for (const Reward& reward : day->Rewards) CreateThumbnail(reward, *_itemContainer);
    }
    for (Node* thumbnail : _itemContainer->Children()) thumbnail->GetOrAddComponent<RectTransform>().Stretch();
    _text->SetText(fmt::format("Day {0}", Day + 1));

    // Validate wants _claimed stored active, so the ticks are normally made here and Claim finds
    // them ready.
    if (!_claimed->IsActiveSelf()) return;
    AddChecks();
    SetChecks(true);
}

void UIDailyReward::AddChecks() {
    // Ticks are made once; later calls keep them.
    if (!_animationChecks.empty()) return;
    // The thumbnails' positions are read below, so the layout has to be up to date first.
    Layout::Rebuild(GetNode());
    // Active while it is copied, so that the copies are active too; switched off again afterwards,
    // as it is not itself a tick.
    _rewardAnimatorTemplate->GetNode().SetActive(true);
    for (const Node* thumbnail : _itemContainer->Children()) {
        Animator& check = Instantiate(*_rewardAnimatorTemplate, {.Parent = _claimed});
        check.GetNode().SetPosition(thumbnail->Position());
        _animationChecks.emplace_back(check);
    }
    _rewardAnimatorTemplate->GetNode().SetActive(false);
}

void UIDailyReward::SetChecks(bool active) {
    for (const auto& check : _animationChecks) {
        // Starts the animation at its end for a finished tick, or at its beginning for one still
        // to be played.
        check->Play(IDClaim, 0, active ? 1 : 0);
        // Holds the tick on its first frame until PlayChecks sets the speed back to 1.
        if (!active) check->Speed = 0;
    }
}

void UIDailyReward::Claim() {
    SetIsClaimed(true);
    _dayAnimation->Play();
    AddChecks();
    // Ticks left at their end by Initialize are rewound before the routine plays them.
    SetChecks(false);
    StartRoutine(PlayChecks());
    // Doesn't wait for the routine: the account is credited while the ticks still play.
    if (const auto* day = DailyReward()) day->Claim(Meta::Instance().PlayerAccount());
}

Routine UIDailyReward::PlayChecks() {
    constexpr float Interval = 0.1f;
    for (const auto& check : _animationChecks) {
        check->Play(IDClaim);
        check->Speed = 1;
        // Staggers the ticks: three of them start at about 0, 0.1 and 0.2 seconds. A single one
        // needs no wait.
        if (_animationChecks.size() > 1) co_await Seconds(Interval);
    }
}

}  // namespace meta

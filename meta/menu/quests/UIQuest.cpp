/*
 * Ties a row of the quest list to one quest. SetQuest subscribes to the quest's status and fills
 * the row; from then on a status change redraws the texts and the button, while the reward
 * thumbnails are rebuilt only through RefreshRewards. Disabling the row drops the subscription,
 * and enabling it subscribes again and catches up. A click acts on the status the quest has at
 * that moment.
 */
#include "meta/menu/quests/UIQuest.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "engine/canvas/text/Label.h"
#include "meta/catalogue/MetaData.h"
#include "meta/quests/Quest.h"
#include "toolkit/ui/UIUtils.h"

namespace meta {

using namespace engine;

void UIQuest::Describe(Type<UIQuest>& type) {
    // The claim animation reads the Canvas's sorting order and fades the CanvasGroup without
    // checking that either is there.
    type.Requires<Canvas>();
    type.Requires<CanvasGroup>();
    type.Field("_title", &UIQuest::_title).Required();
    type.Field("_rewardContainer", &UIQuest::_rewardContainer).Required();
    type.Field("_button", &UIQuest::_button).Required();
    type.Field("_buttonText", &UIQuest::_buttonText).Required();
    type.Field("_buttonBackgroundNormal", &UIQuest::_buttonBackgroundNormal).Required();
    type.Field("_buttonBackgroundClaim", &UIQuest::_buttonBackgroundClaim).Required();
    type.Field("_buttonDisabled", &UIQuest::_buttonDisabled).Required();
    type.Field("_goSound", &UIQuest::_goSound);
    type.Field("_claimSound", &UIQuest::_claimSound);
    type.Field("_source", &UIQuest::_source).Required();
}

// It reports what the claim animation would otherwise dereference as null. A row without a parent
// skips the check of the list.
void UIQuest::Validate(Reader& reader) const {
    if (_rewardContainer && !_rewardContainer->GetComponent<CanvasGroup>())
        reader.Error("give _rewardContainer a CanvasGroup, by which claimed rewards fade");
    if (const Node* list = GetNode().Parent(); list && !list->GetComponent<VerticalLayout>())
        reader.Error("the list of quests needs a VerticalLayout with countScale");
}

void UIQuest::OnCreate() {
    _button->Clicked.Add(this, &UIQuest::OnClick);
}

// A row can be enabled before it has a quest; SetQuest then does the listening.
void UIQuest::OnEnable() {
    if (_quest) Listen();
}

void UIQuest::SetQuest(meta::Quest* quest) {
    // This must come before the assignment, since it unsubscribes from whatever _quest holds.
    // Otherwise the old quest would go on calling this row.
    StopListening();
    _quest = quest;
    // Without a quest the row keeps the texts and thumbnails it had.
    if (!_quest) return;
    Listen();
    RefreshRewards();
}

void UIQuest::Listen() {
    // SetQuest may already have subscribed a disabled row before OnEnable comes here, so the old
    // subscription goes first and a change is heard once.
    StopListening();
    _quest->StatusChanged.Add(this, &UIQuest::QuestStatusChanged);
    Refresh();
}

void UIQuest::StopListening() {
    if (_quest) _quest->StatusChanged.RemoveAll(this);
}

void UIQuest::Refresh() {
    // The captions are picked by the numeric value of the status, so their order must match the
    // enum. A value past the third makes at throw.
    constexpr std::array Captions{"Go", "Claim", "Claimed"};
    const QuestStatus status = _quest->Status();
    _title->SetText(_quest->Data()->Title());
    _buttonText->SetText(Captions.at(static_cast<std::size_t>(status)));
    _buttonBackgroundClaim->SetActive(status == QuestStatus::Complete);
    _buttonBackgroundNormal->SetActive(status != QuestStatus::Complete);
    // A claimed quest shows the normal background and the disabled look together.
    _buttonDisabled->SetActive(status == QuestStatus::Claimed);
    _button->SetInteractable(status != QuestStatus::Claimed);
}

void UIQuest::RefreshRewards() {
    const QuestData& data = *_quest->Data();
    // Without this, a second call would add the same thumbnails again.
    toolkit::UIUtils::DestroyChildren(*_rewardContainer);
    for (const auto& [id, amount] : {std::pair{"Exp", data.RewardExp()},
                                     {"Energy", data.RewardEnergy()},
                                     {"Gold", data.RewardGold()},
                                     {"Gem", data.RewardGem()}}) {
        // A reward of zero gets no thumbnail.
        if (amount > 0) MetaData::Instance().CreateCurrencyThumbnail(id, amount, _rewardContainer);
    }
    for (const Resource& material : data.RewardResources()) material.CreateThumbnail(_rewardContainer);
    for (const Gear& gear : data.RewardGears()) gear.CreateThumbnail(_rewardContainer);
}

void UIQuest::OnClick() {
    // A claimed quest matches neither branch, so a click on it does nothing.
    if (_quest->Status() == QuestStatus::InProgress) {
        _source->PlayOneShot(_goSound);
        _quest->Go();
    } else if (_quest->Status() == QuestStatus::Complete) {
        _source->PlayOneShot(_claimSound);
        _quest->Claim();
    }
}

}  // namespace meta

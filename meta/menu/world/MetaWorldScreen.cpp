/*
 * Shows the chapter cards in a pager and starts runs from there, at the price of energy. Refresh
 * is the hub: account changes, the page's return, the closing of the progress popup and the energy
 * watch all lead to it, and it adds cards, then updates them, the play button and the reward
 * marker. The selected chapter itself is kept in Meta, so turning the pager moves only the cards
 * and arrows. A newly unlocked chapter waits in _newChapterUnlocked until the page is enabled
 * again.
 */
#include "meta/menu/world/MetaWorldScreen.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Pager.h"
#include "engine/canvas/text/Label.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"
#include "meta/menu/world/ChapterPager.h"
#include "meta/menu/world/MetaChapter.h"
#include "meta/menu/world/MetaChapterProgressPopup.h"

namespace meta {

using namespace engine;

namespace {

MetaPlayerAccount& Account() {
    return Meta::Instance().PlayerAccount();
}

bool IsShortOfEnergy() {
    return Account().Energy() < MetaData::Instance().PlayEnergyCost();
}

bool HasUnclaimedReward(int chapter) {
    const std::vector<Reward>& rewards = MetaData::Instance().MetaChapters()[chapter]->Rewards();
    // Whole steps only, as the division drops the rest: if a step took 5 rooms, progress 12 would
    // reach 2 steps. The loop is also bounded by the rewards, since progress may run past the last
    // of them.
    const int reached = Account().GetChapterProgress(chapter) / MetaChapter::RoomsPerStep;
    for (int step = 0; step < reached && step < std::ssize(rewards); ++step) {
        for (int part = 0; part < rewards[step].GetSubRewardCount(); ++part) {
            if (!Account().IsChapterSubRewardClaimed(chapter, step, part)) return true;
        }
    }
    return false;
}

}  // namespace

void MetaWorldScreen::Describe(Type<MetaWorldScreen>& type) {
    type.Base<MetaScreen>();
    type.Field("_chapterContainer", &MetaWorldScreen::_chapterContainer).Required();
    type.Field("_horizontalScrollSnap", &MetaWorldScreen::_horizontalScrollSnap).Required();
    type.Field("_rewardAvailableButton", &MetaWorldScreen::_rewardAvailableButton).Required();
    type.Field("_chapterProgressButton", &MetaWorldScreen::_chapterProgressButton).Required();
    type.Field("_chapterProgressPopup", &MetaWorldScreen::_chapterProgressPopup).Required();
    type.Field("_playButton", &MetaWorldScreen::_playButton).Required();
    type.Field("_playButtonText", &MetaWorldScreen::_playButtonText).Required();
}

void MetaWorldScreen::OnStart() {
    _playButton->Clicked.Add(this, &MetaWorldScreen::Play);
    _rewardAvailableButton->Clicked.Add(this, &MetaWorldScreen::OpenProgressAtReward);
    _chapterProgressButton->Clicked.Add(this, &MetaWorldScreen::OpenProgress);
    Account().Changed.Add(this, &MetaWorldScreen::PlayerAccountChanged);
    _horizontalScrollSnap->PageChanged.Add(this, &MetaWorldScreen::ChapterSelectionChanged);
}

void MetaWorldScreen::OnEnable() {
    // The refresh adds the missing cards, so a chapter unlocked meanwhile has its page before the
    // pager turns to it.
    Refresh();
    // Taking the index and leaving -1 makes the turn happen once per unlock; 0 is a valid chapter,
    // hence the test for 0 and above.
    if (_newChapterUnlocked >= 0) ChangeSelectedChapter(std::exchange(_newChapterUnlocked, -1));
    const int selected = Meta::Instance().ChapterSelected();
    _horizontalScrollSnap->SetStartingPage(selected);
    ChapterSelectionChanged(selected);
}

void MetaWorldScreen::Refresh() {
    if (!IsActiveAndEnabled()) return;
    AddMissingChapters();
    for (const auto& card : _metaChapters) card->Refresh();
    RefreshPlayButton();
    RefreshMarker();
}

// Cards are added and never removed, so a card's place in the list is its chapter index. With 2
// cards and 4 to show, chapters 2 and 3 are added. The count must stay within the catalogue, whose
// index is not checked here.
void MetaWorldScreen::AddMissingChapters() {
    const int count = ChapterPager::CountShownChapters();
    if (count <= std::ssize(_metaChapters)) return;
    // Pages that the pager held before the first card would shift the page numbers away from the
    // chapter indexes.
    if (_metaChapters.empty()) _horizontalScrollSnap->RemoveAllPages();
    while (std::ssize(_metaChapters) < count) {
        // Created inactive, so that Setup has run before the card is switched on.
        MetaChapter& card = Instantiate(*MetaData::Instance().MetaChapters()[_metaChapters.size()],
                                        {.Parent = _chapterContainer, .Inactive = true});
        card.Setup();
        card.GetNode().SetActive(true);
        _metaChapters.emplace_back(card);
        _horizontalScrollSnap->AddPage(card.GetNode());
    }
    // The current page may have gained a neighbour, which changes its arrows though no page was
    // turned.
    ChapterSelectionChanged(_horizontalScrollSnap->CurrentPage());
}

void MetaWorldScreen::RefreshPlayButton() {
    const bool isShort = IsShortOfEnergy();
    _playButton->SetInteractable(!isShort);
    _playButtonText->SetText(fmt::format("PLAY\n<size=80%>{0}{1}<sprite name=\"Energy\">", isShort ? "<color=red>" : "",
                                         MetaData::Instance().PlayEnergyCost()));
    // Refresh comes here often while energy is short, so a new watch starts only when none is
    // running; with enough energy there is nothing to wait for.
    if (!isShort) {
        _refreshWhenEnoughEnergy.Stop();
    } else if (!_refreshWhenEnoughEnergy.IsRunning()) {
        _refreshWhenEnoughEnergy = StartRoutine(RefreshWhenEnoughEnergy());
    }
}

/// Watches the calendar: frames stand still while the device sleeps, and the refill does not.
Routine MetaWorldScreen::RefreshWhenEnoughEnergy() {
    while (IsShortOfEnergy()) co_await NextFrame();
    Refresh();
}

void MetaWorldScreen::RefreshMarker() {
    bool isAvailable = false;
    // Goes through the whole catalogue, not just the chapters with cards. Once one reward is
    // found, the remaining chapters are no longer searched.
    for (int chapter = 0; chapter < std::ssize(MetaData::Instance().MetaChapters()); ++chapter) {
        isAvailable = isAvailable || HasUnclaimedReward(chapter);
    }
    _rewardAvailableButton->GetNode().SetActive(isAvailable);
}

void MetaWorldScreen::UnlockNextChapter() {
    // With chapter 3 selected, 4 becomes the selection at once and is also kept for OnEnable,
    // which turns the cards.
    _newChapterUnlocked = Meta::Instance().ChapterSelected() + 1;
    Meta::Instance().SetChapterSelected(_newChapterUnlocked);
}

void MetaWorldScreen::ChangeSelectedChapter(int chapterIndex) {
    ChapterPager::TurnTo(*_horizontalScrollSnap, chapterIndex);
}

// Called directly as well as by the pager, for when the arrows must follow without a page change.
void MetaWorldScreen::ChapterSelectionChanged(int page) {
    ChapterPager::RefreshArrows(*_horizontalScrollSnap, page);
}

void MetaWorldScreen::Play() {
    // The clock may have been set back since the button was refreshed.
    if (IsShortOfEnergy()) return Refresh();
    // The price is taken and saved before the run starts.
    Account().AddEnergy(-MetaData::Instance().PlayEnergyCost());
    Account().Save();
    Meta::Instance().Play(false, false);
}

void MetaWorldScreen::OpenProgress() {
    _chapterProgressPopup->Show();
    StartRoutine(RefreshAfterProgress());
}

void MetaWorldScreen::OpenProgressAtReward() {
    // Set before Show, because the popup uses it for its next showing.
    _chapterProgressPopup->ShowAtAvailableReward = true;
    OpenProgress();
}

Routine MetaWorldScreen::RefreshAfterProgress() {
    co_await _chapterProgressPopup->WaitForHidingCoroutine();
    Refresh();
}

}  // namespace meta

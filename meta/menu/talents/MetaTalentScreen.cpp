/*
 * Shows the account's talents and runs an upgrade. Upgrade changes and saves the account first,
 * then plays a draw whose winner is already settled: UpgradeAnimation flashes random cells before
 * the real one, and ShowUpgrade opens the popup. The cell is held at its old level until the popup
 * has begun to cover it. Account changes and the end of the draw lead to Refresh, which rewrites
 * the button, its price and the count of upgrades left.
 */
#include "meta/menu/talents/MetaTalentScreen.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ui/popups/UIBlurPopup.h"
#include "game/ui/popups/UILocalPopup.h"
#include "game/ui/widgets/UIAccountExpLevel.h"
#include "game/ui/widgets/UISpriteName.h"
#include "meta/Meta.h"
#include "meta/MetaAnalytics.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/menu/frame/ScopedBlocker.h"
#include "meta/menu/frame/UITodoMarker.h"
#include "meta/menu/talents/UITalent.h"
#include "toolkit/extensions/Lists.h"
#include "toolkit/extensions/Nodes.h"
#include "toolkit/extensions/Numbers.h"

namespace meta {

using namespace engine;

namespace {

constexpr float DrawDelay = 0.3f;
constexpr int FakePickCount = 6;
constexpr float QuickestPick = 0.15f, SlowestPick = 0.4f;
/// By then the popup covers the cell.
constexpr float NewLevelDelay = 0.1f;

}  // namespace

void MetaTalentScreen::Describe(Type<MetaTalentScreen>& type) {
    type.Base<MetaScreen>();
    type.Field("_talentTemplate", &MetaTalentScreen::_talentTemplate).Required();
    type.Field("_accountExpLevel", &MetaTalentScreen::_accountExpLevel).Required();
    type.Field("_remainingUpgradeText", &MetaTalentScreen::_remainingUpgradeText).Required();
    type.Field("_upgradeButton", &MetaTalentScreen::_upgradeButton).Required();
    type.Field("_upgradeButtonText", &MetaTalentScreen::_upgradeButtonText).Required();
    type.Field("_detailPopup", &MetaTalentScreen::_detailPopup).Required();
    type.Field("_upgradePopup", &MetaTalentScreen::_upgradePopup).Required();
    type.Field("_upgradeTitle", &MetaTalentScreen::_upgradeTitle).Required();
    type.Field("_upgradeDescription", &MetaTalentScreen::_upgradeDescription).Required();
    type.Field("_upgradeNewTalent", &MetaTalentScreen::_upgradeNewTalent).Required();
}

void MetaTalentScreen::OnStart() {
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    account.InitializeTalents();
    // Read before the first Refresh, which prints the stored price.
    _upgradeGoldCost = account.GetTalentUpgradeGoldCost();

    // A copy, so that dropping talents without data leaves the account's own list alone. The cells
    // and the detail popup read Data unchecked.
    std::vector talents = account.Talents();
    std::erase_if(talents, [](const auto& talent) { return !talent->Data(); });
    toolkit::UIUtils::RefreshList(_talentTemplate->GetNode(), talents, *_talentTemplate,
                                  [this](UITalent& cell, const std::shared_ptr<Talent>& talent, int) {
                                      // The cells are kept for Upgrade to find the one it needs
                                      // and for the draw to choose from.
                                      _uiTalents.emplace_back(cell);
                                      cell.SetTalent(talent);
                                      cell.SetButtonAction([this](UITalent& tapped) { ShowDetail(tapped); });
                                  });
    _upgradeButton->Clicked.Add(this, [this] {
        _detailPopup->Hide();
        StartRoutine(Upgrade());
    });
    _isInitialized = true;
    Refresh();
}

void MetaTalentScreen::OnEnable() {
    // The first OnEnable can come before OnStart, when the price is not yet known; OnStart then
    // refreshes by itself.
    if (_isInitialized) Refresh();
    Meta::Instance().PlayerAccount().Changed.Add(this, &MetaTalentScreen::PlayerAccountChanged);
    Meta::Instance().PageStartedChange.Add(this, &MetaTalentScreen::MetaPageStartedChanged);
}

void MetaTalentScreen::OnDisable() {
    _detailPopup->Hide();
    _upgradePopup->Hide();
    // Meta may be gone before this screen is, and the rest needs it.
    if (!Meta::HasInstance()) return;
    // ShowUpgrade turns paging off while its popup is open and may not get to turn it on again
    // once the screen is disabled.
    Meta::Instance().SetPagination(true);
    Meta::Instance().PlayerAccount().Changed.RemoveAll(this);
    Meta::Instance().PageStartedChange.RemoveAll(this);
}

void MetaTalentScreen::OnPointerClick(const PointerEvent&) {
    _detailPopup->Hide();
}

void MetaTalentScreen::PlayerAccountChanged() {
    Refresh();
}

void MetaTalentScreen::MetaPageStartedChanged(MetaScreenType left) {
    if (left == MetaScreenType::Talent) _detailPopup->Hide();
}

void MetaTalentScreen::Refresh() {
    const MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    // The call also fills in which conditions are met, so each text below can give its own reason
    // for a disabled button.
    MetaPlayerAccount::TalentValidation met;
    const bool canUpgrade = account.CanUpgradeTalent(&met);
    UITodoMarker::SetActive("Talents", canUpgrade);
    _accountExpLevel->Refresh(account.Level(), account.ExpPercent());

    // Each account level allows one upgrade: at level 7 with 5 made, 2 remain.
    const int remaining = account.Level() - account.GetTalentUpgradeCount();
    _remainingUpgradeText->SetText(met.HasAccountLevel ? fmt::format("Remaining: {0}", remaining)
                                                       : "Level up to upgrade");
    _upgradeButton->SetInteractable(canUpgrade);
    const std::string price = (met.HasGold ? "" : "<color=red>") +
                              toolkit::Int32Extender::ToSpacedString(_upgradeGoldCost) + " <sprite name=\"" +
                              game::UISpriteName::Gold + "\">";
    _upgradeButtonText->SetText(met.HasTalentLeft ? "UPGRADE\n" + price : "no more\nUpgrade");
}

void MetaTalentScreen::ShowDetail(UITalent& cell) {
    const TalentData& data = *cell.Talent()->Data();
    _detailPopup->SetTitle(data.Title());
    _detailPopup->SetDescription(data.Description());
    _detailPopup->Show(cell.GetNode(), _talentTemplate->GetNode().Parent()->GetComponent<RectTransform>());
}

Routine MetaTalentScreen::Upgrade() {
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    // The count tells whether an upgrade took place. If it is unchanged, nothing is reported,
    // saved or played.
    const int countBefore = account.GetTalentUpgradeCount();
    const std::shared_ptr<Talent> talent = account.UpgradeTalent();
    if (account.GetTalentUpgradeCount() == countBefore) co_return;
    if (!Meta::Instance().IsMetaTutorial()) MetaAnalytics::TalentUpgrade(account.GetTalentUpgradeCount());
    // Saved before the first wait, so leaving during the draw cannot lose the upgrade.
    account.Save();
    // This only stores the next price; the button shows it with the next Refresh, at the latest
    // the one in ShowUpgrade.
    _upgradeGoldCost = account.GetTalentUpgradeGoldCost();

    const auto found =
        std::ranges::find(_uiTalents, talent->DataId(), [](auto one) { return one->Talent()->DataId(); });
    // Without a cell there is nothing to play, but the upgrade stands and is already saved.
    if (found == _uiTalents.end()) {
        Log::Error("Talent UI not found for Talent {0}", talent->Data()->Title());
        co_return;
    }
    const Ref<UITalent> cell = *found;
    // The talent has its new level by now. If that is 3, the cell shows 2 during the draw; a
    // talent just learnt goes back to 0 and so looks unlearnt.
    cell->SetLevelDisplayed(talent->Level() - 1);
    {
        // The braces end the blocker's life before the popup opens.
        Button* button = nullptr;
        const ScopedBlocker blocker(*this, button);
        // A tap takes the blocker away, which skips what is left of the draw.
        const Ref<Button> notSkipped = button;
        // Stepped by hand rather than started as a routine of its own, so that the loop can
        // abandon it. A tap is noticed when the current wait ends.
        Routine draw = UpgradeAnimation(cell);
        while (notSkipped && draw.Step()) co_await draw.Pending();
    }
    // Started but not awaited: it lasts until the popup is hidden, while the cell must get its new
    // level after a mere 0.1 s.
    StartRoutine(ShowUpgrade(cell));
    co_await Seconds(NewLevelDelay);
    cell->SetLevelDisplayed(talent->Level());
}

Routine MetaTalentScreen::UpgradeAnimation(Ref<UITalent> upgraded) {
    co_await Seconds(DrawDelay);

    std::vector<Ref<UITalent>> candidates = _uiTalents;
    // With fewer than two candidates there is no false pick, and the draw goes straight to the
    // real cell.
    std::erase_if(candidates, [](UITalent* cell) { return !cell->Talent()->CanUpgrade(); });
    Ref<UITalent> previous;
    for (int pick = 1; candidates.size() >= 2 && pick <= FakePickCount; ++pick) {
        // Where there is a choice, no cell flashes twice running, and the real pick counts as the next flash.
        std::vector<Ref<UITalent>> pickable = candidates;
        // From three candidates on, taking out both the previous and the upgraded cell still
        // leaves one. With only two, it could leave GetRandom an empty list.
        if (candidates.size() >= 3) {
            std::erase(pickable, previous);
            if (pick == FakePickCount) std::erase(pickable, upgraded);
        }
        previous = toolkit::ArrayExtender::GetRandom(pickable);
        previous->GetComponent<Animator>()->Play(UITalent::FakePickState);
        // The picks slow down evenly, from about 0.19 s after the first to 0.4 s after the sixth,
        // some 1.8 s in all.
        co_await Seconds(Lerp(QuickestPick, SlowestPick, static_cast<float>(pick) / FakePickCount));
    }

    Animator& animator = *upgraded->GetComponent<Animator>();
    animator.Play(UITalent::PickState);
    co_await Seconds(toolkit::AnimatorExtender::GetNextStateLength(animator));
}

Routine MetaTalentScreen::ShowUpgrade(Ref<UITalent> cell) {
    // Brings the button and the remaining count up to date behind the popup.
    Refresh();
    const TalentData& data = *cell->Talent()->Data();
    _upgradeTitle->SetText(data.Title());
    _upgradeDescription->SetText(data.Description());
    _upgradeNewTalent->Copy(*cell);
    // Copy also takes the displayed level, which is still the old one here, so the new level is
    // set after it.
    _upgradeNewTalent->SetLevelDisplayed(cell->Talent()->Level());

    Meta::Instance().SetPagination(false);
    _upgradePopup->Show();
    // Not for Shown first: a popup that is closed while it still opens never gets there.
    co_await _upgradePopup->WaitForHidingAsync();
    Meta::Instance().SetPagination(true);
}

}  // namespace meta

/*
 * Prepares the account and the menu at launch, then takes a new player through a first run and the
 * menu tutorial. OnAwake loads or creates the account at once, while the quests are read in a
 * routine of their own; Initialize waits for that routine before it sets _isInitialized, which
 * also gates the resets in OnFrame. The routines notice that a run has begun or ended by polling
 * whether _metaContent is active, so the moment at which that node is switched matters to them.
 */
#include "meta/Meta.h"

#include "engine/canvas/controls/Pager.h"
#include "engine/host/Screen.h"
#include "engine/host/Settings.h"
#include "game/run/Bundles.h"
#include "game/run/GameSettings.h"
#include "game/ui/widgets/UIAccountExpLevel.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/backend/Backend.h"
#include "meta/menu/daily/MetaDailyRewardsPopup.h"
#include "meta/menu/tutorial/MetaTutorialScreen.h"
#include "meta/quests/QuestData.h"

namespace meta {

using namespace engine;
using namespace game;

namespace {

constexpr float FirstRunDelay = 1;

// Gear counts from level 2 on, so merely owning level 1 gear is no upgrade. A player who quits the
// menu tutorial without upgrading anything gets it again at the next launch.
bool HasUpgradedAnything(const MetaPlayerAccount& account) {
    return account.GetTalentUpgradeCount() > 0 ||
           std::ranges::any_of(account.Gears(), [](const auto& gear) { return gear->Level() > 1; });
}

}  // namespace

void Meta::Describe(Type<Meta>& type) {
    type.Field("_screens", &Meta::_screens).Required();
    type.Field("_metaContent", &Meta::_metaContent).Required();
    type.Field("_loadingScreen", &Meta::_loadingScreen).Required();
    type.Field("_worldspace", &Meta::_worldspace).Required();
    type.Field("_hud", &Meta::_hud).Required();
    type.Field("_spinner", &Meta::_spinner).Required();
    type.Field("_metaTutorial", &Meta::_metaTutorial).Required();
    type.Field("_dailyRewardsPopup", &Meta::_dailyRewardsPopup).Required();
    type.Field("_allChaptersCompletedPopup", &Meta::_allChaptersCompletedPopup).Required();
    type.Field("_chapterFailedPopup", &Meta::_chapterFailedPopup).Required();
    type.Field("_menuScroll", &Meta::_menuScroll).Required();
    type.Field("_pagination", &Meta::_pagination).Required();
    // Not required, because LoadAccount creates an account when this is empty.
    type.Field("_playerAccount", &Meta::_playerAccount);
}

void Meta::Validate(Reader& reader) const {
    if (std::ssize(_screens) != static_cast<int>(MetaScreenType::Quests) + 1) {
        reader.Error("_screens needs five pages: shop, equipment, world, talents, quests");
    }
    if (!_metaContent->IsActiveSelf()) reader.Error("store _metaContent active: nothing switches it on at launch");
    if (_metaTutorial->GetNode().IsActiveSelf()) reader.Error("store _metaTutorial inactive, or it always runs");
    for (const UIBlurPopup* popup : {_hud.Get(), _loadingScreen.Get()}) {
        if (popup->GetNode().IsChildOf(*_metaContent)) {
            reader.Error(popup->GetNode().Name() + " is used while _metaContent is off; move it out of there");
        }
    }
}

MetaPlayerAccount& Meta::PlayerAccount() const {
    return *_playerAccount;
}

toolkit::UIPopup& Meta::Spinner() const {
    return *_spinner;
}

void Meta::OnAwake() {
    if (const GameSettings& settings = GameSettings::Instance();
        settings.SpecLevel() <= GameSettings::SpecLevelType::Medium) {
        Screen::SetResolution(settings.SDResolution().Width, settings.SDResolution().Height);
    }
    if (Bundles::UsesBundles()) Bundles::Instance();
    Backend::Instance();
    // The handle goes to Initialize, which must not add the daily quests before this routine has
    // finished.
    const RoutineHandle questData = StartRoutine(QuestData::InitializeCoroutine());

    LoadAccount();
    // Reads the level and experience, so it has to stay below LoadAccount.
    UIAccountExpLevel::Initialize(_playerAccount->Level(), _playerAccount->ExpPercent());

    _menuScroll->SelectionChangeStarted.Add(this, &Meta::OnScreenChange);
    _menuScroll->SelectionChangeEnded.Add(this, &Meta::OnScreenChanged);
    // No selection event has come yet, so the starting page is displayed by hand.
    DisplayOnly(_menuScroll->StartingPage());
    StartRoutine(Initialize(questData));
}

void Meta::LoadAccount() {
    if (!_playerAccount) {
        _ownedAccount = std::make_shared<MetaPlayerAccount>();
        _playerAccount = _ownedAccount.get();
    }
    // Both must hold: the new-player flag is cleared and a save exists. With the flag cleared but
    // no save, the account is set up afresh below.
    if (!IsNewPlayerAccount() && Settings::HasKey(MetaPlayerAccount::SaveKey)) {
        _playerAccount->Load();
        return _playerAccount->Repair();
    }

    // An account given by the template keeps its contents and is saved as it stands.
    if (_ownedAccount) _playerAccount->Reset();
    _playerAccount->Save();
    // Cleared after the save, so a stop between the two leaves the player new and the next launch
    // starts over.
    SetIsNewPlayerAccount(false);
}

Routine Meta::Initialize(RoutineHandle questData) {
    co_await questData;
    // Without them every later save would hold an account that no sound launch saves, lacking the quests that it adds.
    // The title tells the player, and ends the game.
    if (!QuestData::Failure().empty()) co_return;
    _playerAccount->InitializeDailyQuests();
    _isInitialized = true;
    // A reset that came due while they were read, before anything here reads the day.
    OnFrame();

    if (IsGameTutorialDone(0)) {
        Show(MetaScreenType::World);
        ShowHUD(true);
    } else {
        SetMetaContentActive(false);
        co_await Seconds(FirstRunDelay);
        SetChapterSelected(0);
        Play(true, false);
        // The content was switched off above, so this passes once SceneLoadAsync has switched it
        // on again after the run.
        co_await MenuIsBack();
    }
    if (!HasUpgradedAnything(*_playerAccount)) co_await RunMenuTutorial();
    if (MetaDailyRewardsPopup::IsRewardDue(*_playerAccount)) _dailyRewardsPopup->Show();
}

/// The tutorial ends on the play button, so this lasts until the player is back from that run.
Routine Meta::RunMenuTutorial() {
    _metaTutorial->Show();
    _isMetaTutorial = true;
    co_await Until([this] { return !_metaTutorial->GetNode().IsActiveSelf(); });
    _isMetaTutorial = false;
    // Closing the tutorial screen leaves the menu content on for a while, until the run's scene is
    // loaded. Without this wait MenuIsBack would pass at once, before the run had begun.
    co_await Until([this] { return !_metaContent->IsActiveSelf(); });
    co_await MenuIsBack();
}

Wait Meta::MenuIsBack() const {
    return Until([this] { return _metaContent->IsActiveSelf(); });
}

void Meta::OnFrame() {
    // Not before the quests are in: a reset's save would store an account without them, and without the quests' bundle
    // the game ends with nothing saved that a sound launch would not save.
    if (_isInitialized && _playerAccount->RunDueResets()) _playerAccount->Save();
}

void Meta::OnDestroy() {
    Singleton::OnDestroy();
    // The pager can be gone before this object is, and then there is nothing to unsubscribe from.
    if (!_menuScroll) return;
    _menuScroll->SelectionChangeStarted.RemoveAll(this);
    _menuScroll->SelectionChangeEnded.RemoveAll(this);
}

}  // namespace meta

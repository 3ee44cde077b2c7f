/*
 * Leads a run from the knock-out to its end. A knock-out stops time and either starts the revive
 * offer or sets a lost outcome; the results open when the game's state turns to Victory or Defeat.
 * The offer is a routine that counts down in real time, and a tap on its button starts an advert
 * attempt that runs beside it. The two meet in two flags: _stopCountdown holds the countdown while
 * the attempt lasts, and _reviveDone ends it with a revive.
 */
#include "game/ui/screens/UIEndScreen.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/host/Application.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/run/Game.h"
#include "game/ui/GameUI.h"
#include "game/ui/popups/UIBlurPopup.h"
#include "game/ui/widgets/UIAccountExpLevel.h"

namespace game {

using namespace engine;

namespace {

/// Real seconds.
constexpr float OfferDuration = 5;
// Real seconds between an earned revive and the start of the popup's closing.
constexpr float ReviveDelay = 0.5f;

}  // namespace

void UIEndScreen::Describe(Type<UIEndScreen>& type) {
    type.Field("_content", &UIEndScreen::_content).Required();
    type.Field("_revivePopup", &UIEndScreen::_revivePopup).Required();
    type.Field("_reviveButton", &UIEndScreen::_reviveButton).Required();
    type.Field("_reviveCountdownImage", &UIEndScreen::_reviveCountdownImage).Required();
    type.Field("_reviveCountdownText", &UIEndScreen::_reviveCountdownText).Required();
    type.Field("_endPopup", &UIEndScreen::_endPopup).Required();
    type.Field("_headerText", &UIEndScreen::_headerText).Required();
    type.Field("_progressSliderCurrent", &UIEndScreen::_progressSliderCurrent).Required();
    type.Field("_progressSliderBest", &UIEndScreen::_progressSliderBest).Required();
    type.Field("_progressStepTemplate", &UIEndScreen::_progressStepTemplate).Required();
    type.Field("_progressStepTemplateImage", &UIEndScreen::_progressStepTemplateImage).Required();
    type.Field("_progressStepTemplateText", &UIEndScreen::_progressStepTemplateText).Required();
    type.Field("_progressStepTemplateReward", &UIEndScreen::_progressStepTemplateReward).Required();
    type.Field("_accountExpLevel", &UIEndScreen::_accountExpLevel).Required();
    type.Field("_rewardContainer", &UIEndScreen::_rewardContainer).Required();
    type.Field("_quitButton", &UIEndScreen::_quitButton).Required();
    type.Field("_goldX2Button", &UIEndScreen::_goldX2Button).Required();
    type.Field("_roomsText", &UIEndScreen::_roomsText).Required();
    type.Field("_victory", &UIEndScreen::_victory).Required();
    type.Field("_defeat", &UIEndScreen::_defeat).Required();
}

void UIEndScreen::OnCreate() {
    if (Game::HasInstance()) Game::Instance().StateChanged.Add(this, &UIEndScreen::OnGameStateChanged);
    // The player may not exist yet, so a routine waits for it and then subscribes to the
    // knock-out.
    StartRoutine(ListenToPlayer());
    _content->SetActive(false);
    _revivePopup->GetNode().SetActive(false);
    _endPopup->GetNode().SetActive(false);
    _reviveButton->Clicked.Add(this, &UIEndScreen::TryRevive);
    _goldX2Button->Clicked.Add(this, &UIEndScreen::TryGoldX2);
    _quitButton->Clicked.Add(this, [] { Game::Instance().SetState(GameState::End); });
}

void UIEndScreen::OnDestroy() {
    if (_playerInfo) _playerInfo->KO.RemoveAll(this);
    // The game may be gone before this screen is, hence the test before it is touched.
    if (Game::HasInstance()) Game::Instance().StateChanged.RemoveAll(this);
}

// Looks once a frame until the game has a player. If the game goes away first, the routine ends
// without subscribing.
Routine UIEndScreen::ListenToPlayer() {
    while (Game::HasInstance() && !Game::Instance().Player()) co_await NextFrame();
    if (!Game::HasInstance()) co_return;
    _playerInfo = Game::Instance().Player();
    _playerInfo->KO.Add(this, &UIEndScreen::OnPlayerKO);
}

void UIEndScreen::OnPlayerKO() {
    ShowReviveUI();
}

void UIEndScreen::OnGameStateChanged(Game& game) {
    if (game.State() == GameState::Victory || game.State() == GameState::Defeat) ShowEndUI();
}

void UIEndScreen::Open() {
    GameUI::Instance().SetIsTimePaused(true);
    GameUI::Instance().SetHUDIsDisplayed(false);
    _content->SetActive(true);
}

void UIEndScreen::Hide() {
    _content->SetActive(false);
    GameUI::Instance().SetIsTimePaused(false);
    GameUI::Instance().SetHUDIsDisplayed(true);
}

void UIEndScreen::ShowReviveUI() {
    // A run that was won or left in the meantime keeps its outcome.
    if (Game::Instance().State() != GameState::InProgress) return;
    Open();
    // _reviveDone is not reset once it is set, so a second knock-out loses the run without an
    // offer. Being offline or off a mobile platform has the same effect.
    if (_reviveDone || !Application::IsInternetReachable() || !Application::IsMobilePlatform()) {
        return Game::Instance().SetOutcome(false);
    }
    StartRoutine(OfferRevive());
}

Routine UIEndScreen::OfferRevive() {
    _revivePopup->Show();
    SendAdOffer("Revive");
    ShowCountdown(OfferDuration);
    // No advert can be started while the popup is still opening; the countdown also waits for
    // that, showing the full time.
    _reviveButton->SetInteractable(false);
    co_await _revivePopup->WaitForShownCoroutine();

    _reviveButton->SetInteractable(true);
    _stopCountdown = false;
    // Starting one frame below zero makes the first pass add up to 0, so the countdown begins at
    // the full 5 seconds. Real time is needed because game time is paused.
    for (float elapsed = -Time::RealDelta(); !_reviveDone; co_await NextFrame()) {
        // This still waits for the next frame and leaves the elapsed time alone. An attempt begun
        // after 2 seconds and then cancelled resumes with 3 left.
        if (_stopCountdown) continue;
        if (elapsed >= OfferDuration) {
            // A tap during the closing animation must not start an advert for an offer that has
            // run out.
            _reviveButton->SetInteractable(false);
            _revivePopup->Hide();
            Game::Instance().SetOutcome(false);
            co_return;
        }
        elapsed += Time::RealDelta();
        ShowCountdown(std::max(OfferDuration - elapsed, 0.f));
    }

    SendPostAdAction("Revive");
    co_await RealSeconds(ReviveDelay);
    _revivePopup->Hide();
    co_await _revivePopup->WaitForHiddenCoroutine();
    // The screen closes and time runs again before the player is revived.
    Hide();
    _playerInfo->Revive();
}

void UIEndScreen::ShowCountdown(float remaining) {
    // The number is rounded while the ring is exact: 4.4 seconds left show as 4, with the ring
    // filled to 0.88.
    _reviveCountdownText->SetText(std::to_string(std::lround(remaining)));
    _reviveCountdownImage->SetFillAmount(remaining / OfferDuration);
}

void UIEndScreen::TryRevive() {
    // Taps are ignored once the revive is earned, and while an attempt is under way, including its
    // error popup.
    if (_reviveDone || _advertAttempt.IsRunning()) return;
    // Held before the attempt starts, so the offer cannot expire behind an advert. Watching one
    // sets _reviveDone, which ends the countdown loop; cancelling clears this flag again.
    _stopCountdown = true;
    _advertAttempt = StartRoutine(RunAdverts(&UIEndScreen::AcceptRevive, &UIEndScreen::ResumeCountdown));
}

}  // namespace game

/*
 * Opens over a running game, stops its time and lists the bonuses and earnings of the run. The
 * list borrows the drop thumbnails through RewardRows, so OnHidden gives them back. Resuming hides
 * the popup, which lets time run again; quitting raises Save and then moves the game to its End
 * state. A detail popup describes the bonus that was tapped.
 */
#include "game/ui/screens/UIPauseScreen.h"

#include "engine/canvas/controls/Button.h"
#include "game/run/Bonus.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/chapters/TutorialStage.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapInfo.h"
#include "game/ui/GameUI.h"
#include "game/ui/popups/UIGameBonus.h"
#include "game/ui/popups/UILocalPopup.h"
#include "game/ui/screens/RewardRows.h"
#include "toolkit/ui/UIUtils.h"

namespace game {

using namespace engine;

void UIPauseScreen::Describe(Type<UIPauseScreen>& type) {
    type.Base<UIBlurPopup>();
    type.Field("_pauseButton", &UIPauseScreen::_pauseButton).Required();
    type.Field("_uiBonusTemplate", &UIPauseScreen::_uiBonusTemplate).Required();
    type.Field("_uiNoBonus", &UIPauseScreen::_uiNoBonus).Required();
    type.Field("_rewardContainer", &UIPauseScreen::_rewardContainer).Required();
    type.Field("_resumeButton", &UIPauseScreen::_resumeButton).Required();
    type.Field("_quitButton", &UIPauseScreen::_quitButton).Required();
    type.Field("_bonusDetailPopup", &UIPauseScreen::_bonusDetailPopup).Required();
}

void UIPauseScreen::OnCreate() {
    UIBlurPopup::OnCreate();
    Map::Instance().InfoChanged.Add(this, &UIPauseScreen::MapInfoChanged);
    // The current room may have been set before this subscription, so the button is brought up to
    // date once by hand.
    MapInfoChanged();
    _pauseButton->Clicked.Add(this, &UIPauseScreen::Show);
    _resumeButton->Clicked.Add(this, &UIPauseScreen::Hide);
    _quitButton->Clicked.Add(this, &UIPauseScreen::Quit);
}

void UIPauseScreen::MapInfoChanged() {
    const MapInfo* room = Map::HasInstance() ? Map::Instance().CurrentInfo() : nullptr;
    // The button is hidden in a room with a TutorialStage. With no current room it keeps its last
    // state.
    if (room) _pauseButton->GetNode().SetActive(!room->GetComponent<TutorialStage>());
}

bool UIPauseScreen::CanShow() const {
    // The end screen pauses time too, so this also keeps the pause popup from opening over it.
    if (!UIBlurPopup::CanShow() || (GameUI::HasInstance() && GameUI::Instance().IsTimePaused())) return false;
    const GameChapter* chapter = Game::HasInstance() ? Game::Instance().Chapter() : nullptr;
    // With no game or no chapter there is no tutorial to protect, and the popup may show.
    return !chapter || !chapter->HasTutorial;
}

void UIPauseScreen::OnFocusChanged(bool focused) {
    if (!focused) Show();
}

void UIPauseScreen::OnShowing() {
    UIBlurPopup::OnShowing();
    GameUI::Instance().SetIsTimePaused(true);

    const auto& bonuses = Game::Instance().PlayerBonusList();
    _uiNoBonus->SetActive(bonuses.empty());
    toolkit::UIUtils::RefreshList(_uiBonusTemplate->GetNode(), bonuses, *_uiBonusTemplate,
                                  [this](UIGameBonus& tile, Bonus* bonus, int) {
                                      tile.SetBonus(bonus);
                                      tile.SetClickedCallback([this](UIGameBonus& row) { BonusClicked(row); });
                                  });
    RewardRows::Fill(*_rewardContainer);
}

void UIPauseScreen::OnHidden() {
    // Hiding the detail popup also clears its target, so the first tap after reopening shows it
    // instead of closing it.
    _bonusDetailPopup->Hide();
    if (!Game::HasInstance()) return;
    // Time starts again only for a run still in progress. After quitting or an outcome it stays as
    // it is.
    if (Game::Instance().State() == GameState::InProgress) GameUI::Instance().SetIsTimePaused(false);
    // The thumbnails must leave the container before the next Fill, which would destroy them.
    RewardRows::ReturnDrops(*_rewardContainer);
}

void UIPauseScreen::BonusClicked(UIGameBonus& row) {
    _bonusDetailPopup->SetTitle(row.Bonus()->DisplayedName());
    _bonusDetailPopup->SetDescription(row.Bonus()->Description());
    // A second tap on the same tile closes the details, as Show hides the popup for its present
    // target.
    _bonusDetailPopup->Show(row.GetNode());
}

void UIPauseScreen::OnPointerClick(const PointerEvent&) {
    // A tap that reaches the screen itself dismisses the details and leaves the pause in place.
    _bonusDetailPopup->Hide();
}

void UIPauseScreen::Quit() {
    Game& game = Game::Instance();
    // The popup stays up until the scene goes, and a second tap must not book the run again.
    if (game.State() != GameState::InProgress) return;
    GameSaveResult unused;
    Save.Raise(game, unused);
    // The state changes after Save, so the handlers still see a run in progress. From here on the
    // test above turns further taps away.
    game.SetState(GameState::End);
}

}  // namespace game

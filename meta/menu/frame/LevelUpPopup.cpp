/*
 * Waits until the account is ready, listens for its level changes, and answers each one with a
 * short input block followed by the popup. The level and progress are read when the popup has
 * opened, so it displays the account as it is then.
 */
#include "meta/menu/frame/LevelUpPopup.h"

#include "game/ui/widgets/UIAccountExpLevel.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/menu/frame/ScopedBlocker.h"

namespace meta {

using namespace engine;

void LevelUpPopup::Describe(Type<LevelUpPopup>& type) {
    type.Base<UIBlurPopup>();
    type.Field("_accountExpLevel", &LevelUpPopup::_accountExpLevel).Required();
}

/// The first launch switches the menu off before the wait is over, so each enable tries again.
void LevelUpPopup::OnEnable() {
    if (!_isListening) StartRoutine(Listen());
}

Routine LevelUpPopup::Listen() {
    while (!Meta::HasInstance() || !Meta::Instance().IsInitialized()) co_await NextFrame();
    // Repeated enables can leave several waits running. The first to get here subscribes and the
    // others end, so one level change opens the popup once.
    if (std::exchange(_isListening, true)) co_return;
    Meta::Instance().PlayerAccount().LevelChanged.Add(this, &LevelUpPopup::AccountLevelChanged);
}

void LevelUpPopup::AccountLevelChanged() {
    // A change while the node is inactive is dropped, not kept for later.
    if (GetNode().IsActiveInHierarchy()) StartRoutine(ShowSoon());
}

Routine LevelUpPopup::ShowSoon() {
    constexpr float Delay = 0.5f;
    co_await ScopedBlocker::Hold(this, Delay);
    Show();
}

void LevelUpPopup::OnShown() {
    const MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    _accountExpLevel->Refresh(account.Level(), account.ExpPercent());
}

}  // namespace meta

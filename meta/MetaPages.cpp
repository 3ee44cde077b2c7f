/*
 * Switches the menu pages and keeps them in step with the pager. SetPagesActive turns their nodes
 * on or off together, while DisplayOnly tells the pages which of them is in view. A page change
 * starts FollowPager in OnScreenChange and ends in OnScreenChanged, which stops that routine and
 * settles on the page reached.
 */
#include "engine/canvas/controls/Pager.h"
#include "engine/core/Log.h"
#include "game/ui/popups/UIBlurPopup.h"
#include "meta/Meta.h"

namespace meta {

using namespace engine;

void Meta::Show(MetaScreenType metaScreenType) {
    const int page = static_cast<int>(metaScreenType);
    if (page < 0 || page >= std::ssize(_screens) || !_screens[page]) {
        return Log::Error("No matching UI for \"{0}\" menu", EnumName(metaScreenType));
    }
    SetPagesActive(true);
    if (_menuScroll->CurrentPage() == page) return;

    // Animation is off for this one change, so the pager jumps there.
    _menuScroll->SetAnimated(false);
    _menuScroll->ChangePage(page);
    _menuScroll->SetAnimated(true);
    SetPagination(true);
}

void Meta::Hide() {
    SetPagesActive(false);
}

void Meta::SetPagesActive(bool active) {
    for (MetaScreen* screen : _screens) {
        if (screen) screen->GetNode().SetActive(active);
    }
}

void Meta::ShowHUD(bool active) {
    active ? _hud->Show() : _hud->Hide();
}

void Meta::SetPagination(bool active) {
    _pagination->SetActive(active);
}

void Meta::SetMetaContentActive(bool isMeta) {
    _metaContent->SetActive(isMeta);
    _worldspace->SetActive(isMeta);
}

void Meta::OnScreenChange() {
    PageStartedChange.Raise(_currentMetaScreen);
    _screenChangeCoroutine.Stop();
    _screenChangeCoroutine = StartRoutine(FollowPager());
}

void Meta::OnScreenChanged(int pageIndex) {
    const auto reached = static_cast<MetaScreenType>(pageIndex);
    // Raised before _currentMetaScreen moves on, because listeners get both the page left and the
    // page reached.
    PageChanged.Raise(_currentMetaScreen, reached);
    _currentMetaScreen = reached;
    _screenChangeCoroutine.Stop();
    DisplayOnly(pageIndex);
}

Routine Meta::FollowPager() {
    while (IsEnabled()) {
        const int page = _menuScroll->CurrentPage();
        DisplayOnly(page);
        while (_menuScroll->CurrentPage() == page) co_await NextFrame();
    }
}

// Pages are told again even if nothing changed for them, so OnDisplay and OnHidden must bear
// repeated calls.
void Meta::DisplayOnly(int pageIndex) {
    for (int index = 0; index < std::ssize(_screens); ++index) {
        if (MetaScreen* screen = _screens[index]) index == pageIndex ? screen->OnDisplay() : screen->OnHidden();
    }
}

}  // namespace meta

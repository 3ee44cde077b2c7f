/*
 * Works out how many chapters a pager offers, and keeps its arrows and page in step with the
 * chapter chosen.
 */
#include "meta/menu/world/ChapterPager.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Pager.h"
#include "engine/canvas/text/Label.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"

namespace meta::ChapterPager {

using namespace engine;

int CountShownChapters() {
    const auto chapters = static_cast<int>(MetaData::Instance().MetaChapters().size());
    int available = 0;
    while (available < chapters && Meta::Instance().PlayerAccount().IsChapterAvailable(available)) ++available;
    // Counting stops at the first unavailable chapter: with 2 of 5 open this gives 3, and with all
    // 5 open it stays 5.
    return std::min(available + 1, chapters);
}

void RefreshArrows(const Pager& pager, int page) {
    const auto show = [](const Button* button, bool isShown) {
        // Skips a missing button or label.
        if (Label* label = button ? button->GetComponentInChildren<Label>() : nullptr) label->SetEnabled(isShown);
    };
    show(pager.PreviousButton(), page > 0);
    show(pager.NextButton(), page + 1 < pager.PageCount());
}

void TurnTo(Pager& pager, int page) {
    pager.SetStartingPage(page);
    pager.ChangePage(page);
}

}  // namespace meta::ChapterPager

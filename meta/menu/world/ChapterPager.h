#pragma once

namespace engine {
class Pager;
}

/// What the two pagers of chapters share: the world page's, and the progress popup's.
namespace meta::ChapterPager {

/// The chapters that can be played, and the first that cannot.
int CountShownChapters();
/// Each button's label shows only while there is a page in its direction.
void RefreshArrows(const engine::Pager& pager, int page);
/// Also for the next time that the pager is enabled.
void TurnTo(engine::Pager& pager, int page);

}  // namespace meta::ChapterPager

/*
 * Fills a chapter's progress track from the account. Setup creates the steps and remembers them,
 * and Refresh sets the slider, colours the image for the next chapter, and refreshes the steps
 * before asking them for a claimable reward. The answer is stored for the popup to read when it
 * picks a page.
 */
#include "meta/menu/world/MetaChapterProgress.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "game/run/chapters/GameChapter.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"
#include "meta/menu/world/MetaChapter.h"
#include "meta/menu/world/MetaChapterProgressStep.h"
#include "toolkit/ui/UIUtils.h"

namespace meta {

using namespace engine;

void MetaChapterProgress::Describe(Type<MetaChapterProgress>& type) {
    type.Field("_progressSlider", &MetaChapterProgress::_progressSlider).Required();
    type.Field("_nextChapterProgress", &MetaChapterProgress::_nextChapterProgress).Required();
    type.Field("_progressStepTemplate", &MetaChapterProgress::_progressStepTemplate).Required();
}

// Appends to _rewardSteps without clearing it, so it is called once for a page.
void MetaChapterProgress::Setup(int chapterIndex) {
    _chapterIndex = chapterIndex;
    const int steps = MetaData::Instance().GameChapters().at(chapterIndex)->RoomCount() / MetaChapter::RoomsPerStep;
    toolkit::UIUtils::RefreshList(_progressStepTemplate->GetNode(), steps, *_progressStepTemplate,
                                  [&](MetaChapterProgressStep& step, int index) {
                                      // A chapter of 30 rooms gets three steps, at 10, 20 and 30
                                      // rooms with indices 0, 1 and 2.
                                      step.Setup(chapterIndex, MetaChapter::RoomsPerStep * (index + 1), index);
                                      _rewardSteps.emplace_back(step);
                                  });
}

void MetaChapterProgress::Refresh() {
    if (_chapterIndex == -1) return;
    const auto& chapters = MetaData::Instance().GameChapters();
    const int progress = Meta::Instance().PlayerAccount().GetChapterProgress(_chapterIndex);
    const int rooms = chapters[_chapterIndex]->RoomCount();
    _progressSlider->SetMinValue(0);
    _progressSlider->SetMaxValue(static_cast<float>(rooms));
    _progressSlider->SetValue(static_cast<float>(progress));
    // The last chapter has none after it, so the image is hidden.
    _nextChapterProgress->SetEnabled(_chapterIndex + 1 < std::ssize(chapters));
    _nextChapterProgress->SetColor(progress >= rooms ? ActiveColor : InactiveColor);

    _hasClaimableReward = false;
    for (const auto& step : _rewardSteps) {
        step->Refresh();
        _hasClaimableReward = _hasClaimableReward || step->HasClaimableReward();
    }
}

}  // namespace meta

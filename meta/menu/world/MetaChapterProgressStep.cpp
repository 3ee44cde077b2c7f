/*
 * Builds the row of reward parts for one step and keeps it in line with the account. Setup has to
 * come first: it stores the indexes and the catalogue reward, and fills the parallel lists of
 * buttons and animators that the other methods read by part number. Refresh then colours the step
 * and sets each part's animation and button from the account's progress and claims. A tap leads to
 * Claim, which records, pays and saves that one part.
 */
#include "meta/menu/world/MetaChapterProgressStep.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/catalogue/MetaData.h"
#include "meta/menu/world/MetaChapter.h"
#include "meta/menu/world/MetaChapterProgress.h"
#include "toolkit/ui/UIUtils.h"

namespace meta {

using namespace engine;

namespace {

// Validate asks the animator for the same three names, so a renamed state has to change in both
// places.
constexpr int IDNotClaimable = StringToHash("NotClaimable");
constexpr int IDClaimable = StringToHash("Claimable");
constexpr int IDClaim = StringToHash("Claim");
constexpr float ClaimFade = 0.1f;

}  // namespace

void MetaChapterProgressStep::Describe(Type<MetaChapterProgressStep>& type) {
    type.Field("_images", &MetaChapterProgressStep::_images);
    type.Field("_text", &MetaChapterProgressStep::_text).Required();
    type.Field("_rewardContainer", &MetaChapterProgressStep::_rewardContainer).Required();
    type.Field("_rewardTemplateAnimator", &MetaChapterProgressStep::_rewardTemplateAnimator).Required();
}

void MetaChapterProgressStep::Validate(Reader& reader) const {
    _rewardTemplateAnimator->Require(reader, {"NotClaimable", "Claimable", "Claim"});
    const Node& wrapper = _rewardTemplateAnimator->GetNode();
    // Setup destroys the container's children before it copies the template, so a template stored
    // in there would be gone by then.
    if (!wrapper.IsActiveSelf() || wrapper.IsChildOf(*_rewardContainer)) {
        reader.Error("store _rewardTemplateAnimator active, and outside _rewardContainer");
    }
}

void MetaChapterProgressStep::Setup(int chapterIndex, int stepNumber, int stepIndex) {
    _chapterIndex = chapterIndex;
    _stepNumber = stepNumber;
    _stepIndex = stepIndex;
    _text->SetText(std::to_string(stepNumber));

    toolkit::UIUtils::DestroyChildren(*_rewardContainer);
    _chapterReward = &MetaData::Instance().MetaChapters().at(chapterIndex)->Rewards().at(stepIndex);
    _chapterReward->CreateThumbnails(*_rewardContainer);

    _rewardsButtons.clear();
    _rewardsAnimators.clear();
    for (Button* button : _rewardContainer->GetComponentsInChildren<Button>()) {
        Animator& wrapper = Instantiate(*_rewardTemplateAnimator, {.Parent = _rewardContainer});
        button->GetNode().SetParent(&wrapper.GetNode(), false);
        button->GetNode().SetSiblingIndex(1);
        button->Transform().Stretch();
        // The list's size before this button is added is its part number: 0 for the first button,
        // 1 for the second.
        button->Clicked.Add(this, [this, part = static_cast<int>(_rewardsButtons.size())] { Claim(part); });
        _rewardsButtons.emplace_back(button);
        _rewardsAnimators.emplace_back(wrapper);
    }
    _rewardTemplateAnimator->GetNode().SetActive(false);
}

void MetaChapterProgressStep::Refresh() {
    // Both indexes are -1 until Setup has run, and there is nothing to look up with them.
    if (_chapterIndex == -1 || _stepIndex == -1) return;
    const int progress = Meta::Instance().PlayerAccount().GetChapterProgress(_chapterIndex);
    for (const auto& image : _images) {
        image->SetColor(progress >= _stepNumber ? MetaChapterProgress::ActiveColor
                                                : MetaChapterProgress::InactiveColor);
    }
    RefreshClaimable(progress);
}

void MetaChapterProgressStep::RefreshClaimable(int chapterProgress) {
    const MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    _hasClaimableReward = false;
    for (int part = 0; part < std::ssize(_rewardsButtons); ++part) {
        const bool isClaimed = account.IsChapterSubRewardClaimed(_chapterIndex, _stepIndex, part);
        // A claimed part stays claimed whatever the progress. At progress 12, a step numbered 10
        // with part 0 claimed and part 1 not plays Claim and Claimable, and part 1 alone makes the
        // flag true.
        const bool isClaimable = !isClaimed && chapterProgress >= _stepNumber;
        _rewardsAnimators[part]->Play(isClaimed ? IDClaim : isClaimable ? IDClaimable : IDNotClaimable, 0, isClaimed);
        _rewardsButtons[part]->SetInteractable(isClaimable);
        _hasClaimableReward = _hasClaimableReward || isClaimable;
    }
}

void MetaChapterProgressStep::Claim(int part) {
    MetaPlayerAccount& account = Meta::Instance().PlayerAccount();
    _rewardsButtons[part]->SetInteractable(false);
    // Marking and paying both come before the single Save, so the stored account gets them
    // together.
    account.SetChapterSubRewardClaimed(_chapterIndex, _stepIndex, part);
    _chapterReward->Claim(account, part);
    account.Save();
    _rewardsAnimators[part]->CrossFade(IDClaim, ClaimFade);
}

}  // namespace meta

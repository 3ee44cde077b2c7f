/*
 * Shows the chapters' reward tracks as pages of a pager, and passes the chosen chapter back to the
 * menu. Each showing adds pages for newly shown chapters, refreshes them all, turns to the page
 * wanted and starts the sepia and glow effects; hiding settles on a playable chapter and stores it
 * as the selection. Page changes pass through ChapterSelectionChanged, which turns the world page
 * along, and OnAfterFrame keeps the chapter container moving with the pager's content.
 */
#include "meta/menu/world/MetaChapterProgressPopup.h"

#include "engine/canvas/controls/Pager.h"
#include "engine/canvas/pointer/CanvasRaycaster.h"
#include "engine/render/materials/Material.h"
#include "meta/Meta.h"
#include "meta/account/MetaPlayerAccount.h"
#include "meta/menu/world/ChapterPager.h"
#include "meta/menu/world/MetaChapterProgress.h"
#include "meta/menu/world/MetaWorldScreen.h"

namespace meta {

using namespace engine;

namespace {

constexpr const char* IntensityProperty = "_Intensity";
constexpr const char* TintProperty = "_TintColor";
constexpr float SepiaIntensity = 0.8f, SepiaTime = 0.167f;
constexpr float FaintestGlow = 0.36f, GlowTime = 0.64166665f;

}  // namespace

void MetaChapterProgressPopup::Describe(Type<MetaChapterProgressPopup>& type) {
    using Self = MetaChapterProgressPopup;
    type.Base<UIBlurPopup>();
    // After the pagers have placed their pages.
    type.Order(1);
    type.Field("_metaChapterProgressTemplate", &Self::_metaChapterProgressTemplate).Required();
    type.Field("_horizontalScrollSnap", &Self::_horizontalScrollSnap).Required();
    type.Field("_chapterContainer", &Self::_chapterContainer).Required();
    type.Field("_chapterContainerRaycaster", &Self::_chapterContainerRaycaster).Required();
    type.Field("_chapterSepia", &Self::_chapterSepia).Required();
    type.Field("_chapterRewardGlow", &Self::_chapterRewardGlow).Required();
}

void MetaChapterProgressPopup::OnShowing() {
    UIBlurPopup::OnShowing();
    if (!std::exchange(_isInitialized, true)) Initialize();
    AddMissingPages();
    // Comes before the search below, which reads the result each page stored in its last refresh.
    for (const auto& progress : _chapterRewards) progress->Refresh();

    const int selected = Meta::Instance().ChapterSelected();
    const auto claimable =
        std::ranges::find_if(_chapterRewards, [](const auto& one) { return one->HasClaimableReward(); });
    // The exchange comes first so that the request is used up even when no reward is claimable.
    const bool goesToReward = std::exchange(ShowAtAvailableReward, false) && claimable != _chapterRewards.end();
    // Page n holds chapter n, so the iterator's offset is the page number.
    const int page = goesToReward ? static_cast<int>(claimable - _chapterRewards.begin()) : selected;
    ChapterPager::TurnTo(*_horizontalScrollSnap, page);
    ChapterSelectionChanged(page);

    FadeSepia(SepiaIntensity);
    StartGlow();
    _chapterContainerRaycaster->SetEnabled(true);
}

void MetaChapterProgressPopup::OnHiding() {
    UIBlurPopup::OnHiding();
    Meta& meta = Meta::Instance();
    // The pager also offers the first locked chapter: with chapters 0 and 1 open, stopping on page
    // 2 selects 1.
    int chapter = _horizontalScrollSnap->CurrentPage();
    while (!meta.PlayerAccount().IsChapterAvailable(chapter)) --chapter;
    meta.SetChapterSelected(chapter);
    ChapterPager::TurnTo(*_horizontalScrollSnap, chapter);
    ChapterSelectionChanged(chapter);

    FadeSepia(0);
    _chapterContainerRaycaster->SetEnabled(false);
}

void MetaChapterProgressPopup::OnAfterFrame() {
    if (DisplayState() != DisplayStateType::Shown) return;
    Vec3 position = _chapterContainer->GetNode().Position();
    // Only x is copied, so the container keeps its own height and depth.
    position.x = _horizontalScrollSnap->Content().GetNode().Position().x;
    _chapterContainer->GetNode().SetPosition(position);
}

void MetaChapterProgressPopup::OnDestroy() {
    if (!_isInitialized) return;
    // Undoes what the effects wrote into the materials; a popup that was not shown has written
    // nothing.
    _chapterSepia->SetFloat(IntensityProperty, 0);
    _chapterRewardGlow->SetColor(TintProperty, Color::White);
}

void MetaChapterProgressPopup::Initialize() {
    _horizontalScrollSnap->PageChanged.Add(this, &MetaChapterProgressPopup::ChapterSelectionChanged);
    Node& pageTemplate = _metaChapterProgressTemplate->GetNode();
    pageTemplate.SetActive(false);
    // Moved out of the content before the pages are removed, so that the template is not among
    // them.
    pageTemplate.SetParent(_horizontalScrollSnap->Content().GetNode().Parent(), false);
    _horizontalScrollSnap->RemoveAllPages();
}

void MetaChapterProgressPopup::AddMissingPages() {
    // Starts from the pages already made, so a later showing adds only chapters opened since.
    for (auto index = static_cast<int>(_chapterRewards.size()); index < ChapterPager::CountShownChapters(); ++index) {
        MetaChapterProgress& page =
            Instantiate(*_metaChapterProgressTemplate, {.Parent = &_horizontalScrollSnap->Content().GetNode()});
        // Setup precedes activation, as the refresh on enabling needs the chapter's index.
        page.Setup(index);
        page.GetNode().SetActive(true);
        _chapterRewards.emplace_back(page);
        _horizontalScrollSnap->AddPage(page.GetNode());
    }
}

/// The world's pager turns along, so that the cards are already in place when they stop following.
void MetaChapterProgressPopup::ChapterSelectionChanged(int page) {
    ChapterPager::RefreshArrows(*_horizontalScrollSnap, page);
    Meta::Instance().GetScreen<MetaWorldScreen>()->ChangeSelectedChapter(page);
}

void MetaChapterProgressPopup::FadeSepia(float intensity) {
    _sepiaFade.Kill();
    // Starts from the material's present value, so a fade cut short by another does not jump.
    _sepiaFade = Tween::FromTo(
        *this, [this](float value) { _chapterSepia->SetFloat(IntensityProperty, value); },
        _chapterSepia->GetFloat(IntensityProperty), intensity, SepiaTime);
}

void MetaChapterProgressPopup::StartGlow() {
    const auto glow = [this](float alpha) {
        _chapterRewardGlow->SetColor(TintProperty, Color::White.WithAlpha(alpha));
    };
    glow(FaintestGlow);
    // Showing again replaces the old pulse; one round takes about 1.28 seconds.
    _glowPulse.Kill();
    _glowPulse = Tween::Sequence(*this)
                     .Append(Tween::FromTo(*this, glow, FaintestGlow, 1.f, GlowTime))
                     .Append(Tween::FromTo(*this, glow, 1.f, FaintestGlow, GlowTime))
                     .SetLoops(Tween::Endless);
}

}  // namespace meta

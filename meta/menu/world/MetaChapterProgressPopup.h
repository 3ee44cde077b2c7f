#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/popups/UIBlurPopup.h"

namespace engine {
class CanvasRaycaster;
class Material;
class Pager;
class RectTransform;
}  // namespace engine

namespace meta {

class MetaChapterProgress;

/// Shows each chapter's rewards below its card, and selects the chapter on which it is closed.
class MetaChapterProgressPopup : public game::UIBlurPopup {
public:
    static void Describe(engine::Type<MetaChapterProgressPopup>& type);

    /// The next showing opens at the first chapter that has something to claim.
    bool ShowAtAvailableReward = false;

private:
    void OnShowing() override;
    void OnHiding() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    void Initialize();
    void AddMissingPages();
    void ChapterSelectionChanged(int page);
    void FadeSepia(float intensity);
    void StartGlow();

    engine::Ref<MetaChapterProgress> _metaChapterProgressTemplate;
    engine::Ref<engine::Pager> _horizontalScrollSnap;
    /// The world page's cards, which move with this popup's pages while it is shown.
    engine::Ref<engine::RectTransform> _chapterContainer;
    engine::Ref<engine::CanvasRaycaster> _chapterContainerRaycaster;
    engine::Ref<engine::Material> _chapterSepia, _chapterRewardGlow;

    std::vector<engine::Ref<MetaChapterProgress>> _chapterRewards;
    engine::Tween _sepiaFade, _glowPulse;
    bool _isInitialized = false;
};

}  // namespace meta

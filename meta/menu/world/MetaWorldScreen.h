#pragma once

#include "meta/menu/MetaScreen.h"

namespace engine {
class Button;
class Label;
class Pager;
}  // namespace engine

namespace meta {

class MetaChapter;
class MetaChapterProgressPopup;

/// The page from which runs start. It shows the selected chapter; choosing another is done in the progress popup.
class MetaWorldScreen : public MetaScreen {
public:
    static void Describe(engine::Type<MetaWorldScreen>& type);

    /// Nothing while the page is off.
    void Refresh();
    /// Selects the chapter after the selected one; the cards turn to it when the page is back.
    void UnlockNextChapter();
    /// Only turns the cards.
    void ChangeSelectedChapter(int chapterIndex);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { _refreshWhenEnoughEnergy.Stop(); }

    void AddMissingChapters();
    void RefreshPlayButton();
    void RefreshMarker();
    engine::Routine RefreshWhenEnoughEnergy();
    void PlayerAccountChanged() { Refresh(); }
    void ChapterSelectionChanged(int page);
    void Play();
    void OpenProgress();
    void OpenProgressAtReward();
    engine::Routine RefreshAfterProgress();

    engine::Ref<engine::Node> _chapterContainer;
    engine::Ref<engine::Pager> _horizontalScrollSnap;
    engine::Ref<engine::Button> _rewardAvailableButton, _chapterProgressButton;
    engine::Ref<MetaChapterProgressPopup> _chapterProgressPopup;
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Label> _playButtonText;

    engine::RoutineHandle _refreshWhenEnoughEnergy;
    std::vector<engine::Ref<MetaChapter>> _metaChapters;
    int _newChapterUnlocked = -1;
};

}  // namespace meta

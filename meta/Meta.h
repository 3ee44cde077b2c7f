#pragma once

#include <set>

#include "game/ui/screens/GameSaveResult.h"
#include "meta/menu/MetaScreen.h"
#include "meta/menu/MetaScreenType.h"
#include "toolkit/services/Singleton.h"

namespace engine {
class Pager;
}

namespace game {
class Game;
class GameChapter;
class UIBlurPopup;
}  // namespace game

namespace toolkit {
class UIPopup;
}

namespace meta {

class MetaPlayerAccount;
class MetaTutorialScreen;

/// Owns the account, the menu and the run that was started from it. It lives until the application ends.
///
/// It is created before anything in the menu, so the account is there for every hook; the daily quests come later,
/// with `IsInitialized`. On the first launch the menu is switched off in that very step, which ends its routines.
class Meta : public toolkit::Singleton<Meta> {
public:
    static constexpr toolkit::SingletonOptionsAttribute Options{"META", true};
    static constexpr int SceneMetaBuildIndex = 1;
    static constexpr int SceneGameBuildIndex = 2;

    using PageStartedChangeEventHandler = engine::Event<MetaScreenType /*left*/>;
    using PageChangedEventHandler = engine::Event<MetaScreenType /*left*/, MetaScreenType /*reached*/>;
    using GameEventHandler = engine::Event<game::Game&>;

    static void Describe(engine::Type<Meta>& type);
    void Validate(engine::Reader& reader) const override;

    /// The account and its daily quests are ready. Never, when the quests could not be read (`QuestData::Failure`).
    bool IsInitialized() const { return _isInitialized; }
    MetaPlayerAccount& PlayerAccount() const;
    bool IsMetaTutorial() const { return _isMetaTutorial; }
    bool GameIsTutorial() const { return _gameIsTutorial; }

    // Stored beside the account. A negative chapter index stands for the selected chapter.
    static bool IsNewPlayerAccount();
    static void SetIsNewPlayerAccount(bool isNew);
    std::string GameTutorialsDone() const;
    void SetGameTutorialsDone(std::string json);
    std::set<int> GetGameTutorialsDone();
    bool IsGameTutorialDone(int chapterIndex);
    void SetGameTutorialDone(int chapterIndex);
    /// Always one of the catalogue's chapters.
    int ChapterSelected() const;
    void SetChapterSelected(int chapterIndex);

    // The menu.
    template <class TScreen>
    TScreen* GetScreen() const {
        for (MetaScreen* screen : _screens) {
            if (TScreen* found = engine::As<TScreen>(screen)) return found;
        }
        return nullptr;
    }
    /// Switches the pages on and jumps to that one.
    void Show(MetaScreenType metaScreenType);
    /// Switches the pages off.
    void Hide();
    void ShowHUD(bool active);
    /// Shows or hides the page bar.
    void SetPagination(bool active);
    void SetMetaContentActive(bool isMeta);
    toolkit::UIPopup& Spinner() const;

    /// Starts a run of the selected chapter. With `skipSceneLoad` the run under way goes on as that kind of run.
    void Play(bool tutorial, bool skipSceneLoad);

    /// The page left is -1 until the pager has come to rest once.
    PageStartedChangeEventHandler PageStartedChange;
    PageChangedEventHandler PageChanged;
    /// The player has left a run; its scene is still there. The account is saved afterwards.
    GameEventHandler GameSessionEnded;

private:
    bool UseDontDestroyOnLoad() const override { return true; }
    void OnAwake() override;
    void OnFrame() override;
    void OnDestroy() override;

    void LoadAccount();
    engine::Routine Initialize(engine::RoutineHandle questData);
    engine::Routine RunMenuTutorial();
    engine::Wait MenuIsBack() const;

    void OnScreenChange();
    void OnScreenChanged(int pageIndex);
    engine::Routine FollowPager();
    void DisplayOnly(int pageIndex);
    void SetPagesActive(bool active);

    engine::Routine EnterRun(bool tutorial);
    engine::Routine ReturnToMenu(bool hasChapterFailed);
    /// Replaces the scene behind the loading screen. Towards a run, that stays up until there is a room.
    engine::Task<void> SceneLoadAsync(int buildIndex);
    engine::Routine HideLoadingScreenForGame();
    void OnGameStateChanged(game::Game& game);
    void OnGamePlayerKO();
    void OnGameTutorialCompleted(game::GameChapter& chapter);
    void OnGameTutorialRoomCompleted(game::GameChapter& chapter, int roomNumber);
    void OnGameNormalRoomCompleted(game::GameChapter& chapter, int roomNumber);

    /// Credits the run once; a repeat gets the first answer.
    void OnGameSave(game::Game& game, game::GameSaveResult& result);
    game::GameSaveResult Book(const game::Game& game);
    void BookProgress(const game::GameChapter& chapter);
    engine::Routine CelebrateAllChapters();
    void OnGameGoldX2(int goldGained);

    std::vector<engine::Ref<MetaScreen>> _screens;
    MetaScreenType _currentMetaScreen{-1};
    engine::RoutineHandle _screenChangeCoroutine;
    engine::Ref<engine::Node> _metaContent;
    engine::Ref<game::UIBlurPopup> _loadingScreen;
    engine::Ref<engine::Node> _worldspace;
    engine::Ref<game::UIBlurPopup> _hud;
    engine::Ref<game::UIBlurPopup> _spinner;
    engine::Ref<MetaTutorialScreen> _metaTutorial;
    engine::Ref<game::UIBlurPopup> _dailyRewardsPopup;
    engine::Ref<game::UIBlurPopup> _allChaptersCompletedPopup;
    engine::Ref<toolkit::UIPopup> _chapterFailedPopup;
    engine::Ref<game::GameChapter> _gameChapter;
    engine::Ref<engine::Pager> _menuScroll;
    engine::Ref<engine::Node> _pagination;
    engine::Ref<MetaPlayerAccount> _playerAccount;

    /// Set unless the template gave the account.
    std::shared_ptr<MetaPlayerAccount> _ownedAccount;
    /// The run's own chapter: completing it moves the selection on.
    int _runChapterIndex = 0;
    std::optional<game::GameSaveResult> _bookedResult;
    engine::RoutineHandle _hideLoadingScreen;
    bool _isInitialized = false;
    bool _isMetaTutorial = false;
    bool _gameIsTutorial = false;
};

}  // namespace meta

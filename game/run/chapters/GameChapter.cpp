/*
 * Carries a chapter from its asset bundle to the win after the last room. The node's name picks
 * both the bundle and the folder prefix, so the copy suffix is cut before anything is loaded. The
 * start routine then sorts the bundle's paths by folder, puts the room index below zero and asks
 * for the first room. After that LoadNextRoom raises the index and starts the routine that swaps
 * rooms, while segment, boss and tutorial positions are worked out from the index on demand.
 */
#include "game/run/chapters/GameChapter.h"

#include "engine/core/Log.h"
#include "game/run/Bundles.h"
#include "game/run/Game.h"
#include "game/run/chapters/GameStage.h"

namespace game {

using namespace engine;

void GameChapter::Describe(engine::Type<GameChapter>& type) {
    type.Field("_displayName", &GameChapter::_displayName);
    type.Field("_type", &GameChapter::_type);
    type.Field("_normalRoomCount", &GameChapter::_normalRoomCount).AtLeast(1);
    type.Field("_psf", &GameChapter::_psf).Above(0);
    type.Field("HasTutorial", &GameChapter::HasTutorial);
}

int GameChapter::RoomCount() const {
    // Chapters of the other types last one segment, 10 rooms, whatever `_normalRoomCount` holds.
    return _type == GameChapterType::Normal ? _normalRoomCount : RoomsPerSegment;
}

int GameChapter::Segment() const {
    // Room 9 is still in segment 0 and room 10 opens segment 1. The clamp keeps long tutorials in
    // segment 0: index -10 would otherwise give -1.
    return std::max(_roomIndex, 0) / RoomsPerSegment;
}

int GameChapter::TutorialRoomIndex() const {
    // With three tutorial rooms the index runs -3, -2, -1, which gives 0, 1, 2.
    return HasTutorial && _roomIndex < 0 ? _roomIndex + static_cast<int>(_tutorialRoomsPaths.size()) : -1;
}

bool GameChapter::IsBossRoomNext() const {
    // Boss rooms have the indices 9, 19 and so on, so room 8 answers true: (8 + 2) % 10 is 0.
    return (_roomIndex + 2) % RoomsPerSegment == 0;
}

bool GameChapter::IsCurrentRoomCompleted() const {
    const GameStage* stage = Game::HasInstance() ? Game::Instance().Stage() : nullptr;
    // The index moves on while the old, completed stage is still the current one. Without the last
    // test that stage would count for the new index too.
    return stage && stage->IsCompleted() && _leftStage != stage;
}

void GameChapter::OnStart() {
    constexpr std::string_view CopySuffix = "(Clone)";
    if (const std::string& name = GetNode().Name(); name.ends_with(CopySuffix)) {
        GetNode().SetName(name.substr(0, name.size() - CopySuffix.size()));
    }
    Game::Instance().SetChapter(*this);
    StartRoutine(Begin());
}

void GameChapter::OnDestroy() {
    if (_assetBundle) _assetBundle->Unload();
}

Routine GameChapter::Begin() {
    const auto request = Bundles::Instance().LoadAsync("chapters/" + GetNode().Name());
    co_await request->Finished();
    _assetBundle = request->assetBundle;
    if (!_assetBundle) {
        // The bundle's own line has told why.
        FailToLoad();
        co_return;
    }

    _startRoomsPaths = ListFolder(StartRoomsPath);
    if (HasTutorial) _tutorialRoomsPaths = ListFolder(TutorialRoomsPath);
    _bonusRoomsPaths = ListFolder(BonusRoomsPath);
    _bossRoomsPaths = ListFolder(BossRoomsPath);
    _monsterRoomsPaths = ListFolder(MonsterRoomsPath);
    _backgroundsPaths = ListFolder(BackgroundsPath);
    if (_type == GameChapterType::Normal) WarnOfShortFolders();
    // Left true with no rooms, the flag would make the index below 0, and the run would skip the
    // start room.
    if (HasTutorial && _tutorialRoomsPaths.empty()) {
        Log::Warning("{} has no tutorial rooms, and is played without.", GetNode().Name());
        HasTutorial = false;
    }

    // Three tutorial rooms start at -3 and take the place of the start room, which is -1.
    _roomIndex = HasTutorial ? -static_cast<int>(_tutorialRoomsPaths.size()) : -1;
    if (!Game::Instance().Stage()) LoadNextRoom(true);
}

void GameChapter::FailToLoad() {
    _hasFailedToLoad = true;
    Game::Instance().SetState(GameState::End);
}

GameChapter::Paths GameChapter::ListFolder(std::string_view folder) const {
    const std::string prefix = ToLower(fmt::format("{}{}/{}/", AssetsPath, GetNode().Name(), folder));
    Paths paths = _assetBundle->AssetNames();
    // Leaving out the broken paths keeps a refilled list from offering them again.
    std::erase_if(paths,
                  [&](const std::string& path) { return !path.starts_with(prefix) || _brokenPaths.contains(path); });
    return paths;
}

void GameChapter::WarnOfShortFolders() const {
    const std::string& name = GetNode().Name();
    const auto rooms = static_cast<float>(RoomCount());
    // 30 rooms need 30 - 30 / 5 = 24 monster rooms.
    if (const float needed = rooms - rooms / RoomsPerBreak; static_cast<float>(_monsterRoomsPaths.size()) < needed) {
        Log::Warning("Incorrect MonsterRooms quantity in {}{} (should be at least {} got {})", AssetsPath, name, needed,
                     _monsterRoomsPaths.size());
    }
    if (_bonusRoomsPaths.empty()) {
        Log::Warning("Incorrect {}s quantity in {}{} (should be at least {} got {})", BonusRoomsPath, AssetsPath, name,
                     1, 0);
    }
    if (std::ssize(_bossRoomsPaths) < RoomCount() / RoomsPerSegment) {
        Log::Warning("Incorrect {}s quantity in {}{} (expected {} got {})", BossRoomsPath, AssetsPath, name,
                     _monsterRoomsPaths.size() / RoomsPerSegment + 1, _bossRoomsPaths.size());
    }
}

void GameChapter::LoadNextRoom(bool isInitializing) {
    if (_isLoadingNextRoom) return;
    Game& game = Game::Instance();
    if (!isInitializing) {
        if (const int tutorialRoom = TutorialRoomIndex(); tutorialRoom >= 0) {
            // Raised before the index moves, while it still names the room being left: of three
            // tutorial rooms, -3 reports 1 and -1 reports 3.
            TutorialRoomCompleted.Raise(*this, tutorialRoom + 1);
            if (_roomIndex == -1) TutorialCompleted.Raise(*this);
        }
        // With 30 rooms, leaving index 29 wins, and the index stays at 29.
        if (_roomIndex + 1 >= RoomCount()) {
            Log::Info("{} Chapter Complete", EnumName(_type));
            return game.SetOutcome(true);
        }
        ++_roomIndex;
        _leftStage = game.Stage();
    }
    StartRoutine(LoadRoom(isInitializing));
}

void GameChapter::RaiseNormalRoomCompleted() {
    NormalRoomCompleted.Raise(*this, _roomIndex + 1);
}

}  // namespace game

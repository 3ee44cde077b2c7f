/*
 * Swaps one room for the next and chooses which one comes. LoadRoom covers the screen, clears what
 * the old room left behind, instantiates the drawn room with its background and uncovers the
 * screen. A draw goes from the room index to a folder's path list, then to one path, then to the
 * MapInfo in the bundle; a path without one is marked broken and another is drawn. Monster and
 * boss lists shrink with use and are refilled from the bundle once they hold no room allowed in
 * the segment.
 */
#include <regex>

#include "engine/animation/Tween.h"
#include "engine/assets/AssetBundle.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/characters/GameCharacter.h"
#include "game/effects/projectiles/ProjectileBase.h"
#include "game/run/Game.h"
#include "game/run/GameData.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapAmbientOverrideFX.h"
#include "game/run/map/MapInfo.h"
#include "game/ui/GameUI.h"
#include "game/ui/fx/GameFX.h"
#include "game/ui/fx/ShardsExplosionFX.h"
#include "toolkit/pool/Pool.h"

namespace game {

using namespace engine;

namespace {

constexpr float FadeDuration = 0.3f;

std::string DrawFrom(const std::vector<std::string>& paths) {
    return paths.empty() ? std::string() : paths[Random().Range(0, static_cast<int>(paths.size()))];
}

Routine FadeOverlay(float from, float to) {
    CanvasGroup* overlay = GameUI::Instance().RoomTransition();
    // Without an overlay the fade ends at once, and the rooms are swapped in plain view.
    if (!overlay) co_return;
    co_await Tween::FromTo(*overlay, [overlay](float alpha) { overlay->SetAlpha(alpha); }, from, to, FadeDuration);
}

}  // namespace

bool GameChapter::IsRoomAllowed(std::string_view path, bool isBoss, int segment) {
    static const std::regex MonsterPattern(R"(\d+_([\d_]+)_)"), BossPattern(R"(\d+_(.+)_)");
    // The match points into this string, so it must outlive the match. Cutting the folders off
    // keeps their digits from being taken for a mask.
    const std::string name(path.substr(path.rfind('/') + 1));
    std::smatch match;
    if (!std::regex_search(name, match, isBoss ? BossPattern : MonsterPattern)) return true;
    // "05_11_1_cave" yields the mask "11_1": segment 2 reads '_' and is barred, while segment 4
    // lies past its end and is allowed. The length test must come first, as it guards the index.
    return segment >= match.length(1) || match.str(1)[segment] != '_';
}

Routine GameChapter::LoadRoom(bool isInitializing) {
    // Set before the first wait, so that LoadNextRoom turns away requests made during the fade.
    _isLoadingNextRoom = true;
    if (!isInitializing) co_await FadeOverlay(0, 1);
    ClearRoom();
    if (!isInitializing && Map::HasInstance()) Map::Instance().Unload();
    co_await NextFrame();

    if (Map::HasInstance() && !Map::Instance().CurrentInfo()) {
        // Leaving the warm-up room raises the index to the real first room.
        const bool isWarmUp = isInitializing && std::exchange(_requirePrewarm, false);
        // With three tutorial rooms -3 becomes -4, for which TutorialRoomIndex gives -1, so
        // leaving the warm-up room raises no tutorial event.
        if (isWarmUp) --_roomIndex;
        if (MapInfo* original = isWarmUp ? &GameData::Instance().PrewarmStage() : DrawRoom()) {
            Node& room = Instantiate(*original).GetNode();
            room.SetName(original->GetNode().Name());
            AddBackground(room);
            // The warm-up room is not counted, so a failure right after it still ends the run as a
            // failed load and not as a defeat.
            _hasMadeRoom |= !isWarmUp;
        } else if (!_hasMadeRoom) {
            // A bundle without even the first room, such as another chapter's, is as damaged as a missing one.
            Log::Error("Chapter could not be loaded.");
            FailToLoad();
        } else {
            // A defeat, so that what the player has earned is saved.
            Log::Error("Room could not be loaded.");
            Game::Instance().SetOutcome(false);
        }
    }

    if (!isInitializing) {
        co_await NextFrame();
        co_await NextFrame();
        co_await FadeOverlay(1, 0);
    }
    _isLoadingNextRoom = false;
}

void GameChapter::ClearRoom() {
    Game& game = Game::Instance();
    // Each reference is checked, because unspawning one enemy may take others with it.
    for (const Ref<GameCharacter>& enemy : Game::CharacterList(game.EnemyCharacters())) {
        if (enemy && enemy->State() != GameCharacterState::Dying) enemy->ForceUnspawn();
    }
    for (ProjectileBase* shot : game.ProjectilesTransform().GetComponentsInChildren<ProjectileBase>(Search::All)) {
        // An original here is the template of a spawner, inside the shot that fires it.
        if (!shot->IsOriginal() && !shot->AvailableAtPool()) shot->Unspawn();
    }
    toolkit::Pool::Instance().DestroyAllUnspawnedOriginals();
    // Keep this last: whatever follows is skipped when there is no GameFX.
    if (!GameFX::HasInstance()) return;
    for (ShardsExplosionFX* shards : GameFX::Instance().GetComponentsInChildren<ShardsExplosionFX>()) shards->Unspawn();
}

MapInfo* GameChapter::DrawRoom() {
    // Tutorial paths are picked by index and stay in their list, so a broken one is drawn a second
    // time. The test for broken paths ends the loop then, which would otherwise never stop.
    for (std::string path = DrawRoomPath(); !path.empty() && !_brokenPaths.contains(path); path = DrawRoomPath()) {
        if (MapInfo* room = _assetBundle->Find<MapInfo>(path)) return room;
        Log::Error("{} is no room: its root needs a MapInfo.", path);
        _brokenPaths.insert(path);
        // Start and bonus rooms are drawn without being removed, so a broken one must be taken out
        // here. DrawOnce has already removed its own.
        std::erase(_startRoomsPaths, path);
        std::erase(_bonusRoomsPaths, path);
    }
    return nullptr;
}

std::string GameChapter::DrawRoomPath() {
    // The order matters. Tutorial indices are negative like the start room's, and each boss room
    // also passes the test for a bonus: index 4 is a bonus room, 9 a boss room, 14 a bonus room.
    if (TutorialRoomIndex() >= 0) return _tutorialRoomsPaths[TutorialRoomIndex()];
    if (_roomIndex < 0) return DrawFrom(_startRoomsPaths);
    if ((_roomIndex + 1) % RoomsPerSegment == 0) return DrawOnce(_bossRoomsPaths, BossRoomsPath);
    if ((_roomIndex + 1) % RoomsPerBreak == 0) return DrawFrom(_bonusRoomsPaths);
    return DrawOnce(_monsterRoomsPaths, MonsterRoomsPath);
}

/// No room comes twice in a run, unless the chapter runs out of them.
std::string GameChapter::DrawOnce(Paths& paths, std::string_view folder) {
    const auto allowed = [&] {
        Paths candidates = paths;
        std::erase_if(candidates, [&](const std::string& path) {
            return !IsRoomAllowed(path, folder == BossRoomsPath, Segment());
        });
        return candidates;
    };
    Paths candidates = allowed();
    // The list may still hold rooms, but none for this segment. The refill brings back rooms
    // already played, and the lambda sees it because it reads `paths` by reference.
    if (candidates.empty()) {
        Log::Warning("{} has run out of {} for segment {}.", GetNode().Name(), folder, Segment());
        paths = ListFolder(folder);
        candidates = allowed();
    }
    // If the masks bar the whole folder, a barred room is better than none. The result is empty
    // only when the folder has no usable path.
    std::string path = DrawFrom(candidates.empty() ? paths : candidates);
    std::erase(paths, path);
    return path;
}

void GameChapter::AddBackground(Node& room) {
    if (_backgroundsPaths.empty()) return;
    // With three backgrounds, segments 0, 1 and 2 take one each and segment 3 starts over with the
    // first.
    const int index = Segment() % static_cast<int>(_backgroundsPaths.size());
    // The lookup runs only when the index changes, and a failed one is remembered as null, so the
    // error is not logged again for each room.
    if (std::exchange(_activeBackgroundIndex, index) != index) {
        _activeBackground = _assetBundle->Find<MapAmbientOverrideFX>(_backgroundsPaths[index]);
        if (!_activeBackground) {
            Log::Error("{} is no background: its root needs a MapAmbientOverrideFX.", _backgroundsPaths[index]);
        }
    }
    if (_activeBackground) Instantiate(*_activeBackground, {.Parent = &room});
}

}  // namespace game

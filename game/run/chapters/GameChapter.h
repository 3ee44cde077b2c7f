#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "game/run/drops/IDropItemRate.h"

namespace engine {
class AssetBundle;
}

namespace game {

class GameStage;
class MapAmbientOverrideFX;
class MapInfo;

enum class GameChapterType { Normal, Plondra, Dungeon };

/// The sequence of rooms that one run plays, drawn from the folders of the chapter's bundle: a start room or the
/// tutorial rooms, then monster rooms, with a bonus room every fifth and a boss room every tenth.
class GameChapter : public engine::Component {
public:
    static constexpr std::string_view AssetsPath = "Assets/Prefabs/Game/Chapters/";
    static constexpr std::string_view StartRoomsPath = "StartRooms";
    static constexpr std::string_view TutorialRoomsPath = "TutorialRooms";
    static constexpr std::string_view BonusRoomsPath = "BonusRooms";
    static constexpr std::string_view BossRoomsPath = "BossRooms";
    static constexpr std::string_view MonsterRoomsPath = "MonsterRooms";
    static constexpr std::string_view BackgroundsPath = "Backgrounds";

    static void Describe(engine::Type<GameChapter>& type);

    /// Whether the mask in a room's file name allows it in that group of ten rooms: "05_11_1_cave" bars the third.
    static bool IsRoomAllowed(std::string_view path, bool isBoss, int segment);

    const std::string& DisplayName() const { return _displayName; }
    GameChapterType Type() const { return _type; }
    float PSF() const { return _psf; }
    int RoomCount() const;

    /// 0 is the first monster room; the start room and the tutorial rooms lie below. It grows as the player leaves a
    /// room, before the next one is there.
    int RoomIndex() const { return _roomIndex; }
    /// Whether the room of `RoomIndex` has been completed: false while the room before it is still fading out.
    bool IsCurrentRoomCompleted() const;
    /// How far the run has got. The start room and the tutorial's do not count.
    int ClearedRoomCount() const { return std::max(RoomIndex() + (IsCurrentRoomCompleted() ? 1 : 0), 0); }
    /// The group of ten rooms, from 0.
    int Segment() const;
    /// -1 outside the tutorial rooms.
    int TutorialRoomIndex() const;
    bool IsBossRoomNext() const;
    /// Its bundle could not be read, or held not even the first room, so it has ended the run before that room.
    bool HasFailedToLoad() const { return _hasFailedToLoad; }

    /// Ignored while a room is loading. After the last room it wins the run.
    void LoadNextRoom(bool isInitializing = false);
    void RaiseNormalRoomCompleted();

    /// Set before the chapter starts.
    bool HasTutorial = false;
    std::vector<std::shared_ptr<IDropItemRate>> DropItemRates;

    /// The last tutorial room was left.
    engine::Event<GameChapter&> TutorialCompleted;
    /// A tutorial room was left. Room numbers count from 1.
    engine::Event<GameChapter&, int /*roomNumber*/> TutorialRoomCompleted;
    engine::Event<GameChapter&, int /*roomNumber*/> NormalRoomCompleted;

private:
    using Paths = std::vector<std::string>;

    static constexpr int RoomsPerSegment = 10;
    /// Every fifth room holds a bonus or a boss.
    static constexpr int RoomsPerBreak = 5;

    void OnStart() override;
    void OnDestroy() override;

    engine::Routine Begin();
    /// Ends the run as a chapter that was never there.
    void FailToLoad();
    Paths ListFolder(std::string_view folder) const;
    void WarnOfShortFolders() const;

    engine::Routine LoadRoom(bool isInitializing);
    void ClearRoom();
    /// Empty when there is no room to be had.
    std::string DrawRoomPath();
    std::string DrawOnce(Paths& paths, std::string_view folder);
    /// Draws until a room loads. Null when none is left.
    MapInfo* DrawRoom();
    void AddBackground(engine::Node& room);

    std::string _displayName;
    GameChapterType _type = GameChapterType::Normal;
    int _normalRoomCount = 30;
    float _psf = 1;

    Paths _startRoomsPaths;
    Paths _tutorialRoomsPaths;
    Paths _monsterRoomsPaths;
    Paths _bonusRoomsPaths;
    Paths _bossRoomsPaths;
    Paths _backgroundsPaths;
    /// Files that turned out to be no rooms.
    std::set<std::string> _brokenPaths;
    int _activeBackgroundIndex = -1;
    engine::Ref<MapAmbientOverrideFX> _activeBackground;
    engine::Ref<engine::AssetBundle> _assetBundle;
    bool _hasFailedToLoad = false;
    /// A room of the chapter's own has been made; the warm-up room is not one.
    bool _hasMadeRoom = false;
    bool _isLoadingNextRoom = false;
    int _roomIndex = -1;
    /// The stage of the room that was left last.
    engine::Ref<GameStage> _leftStage;

    /// Only the first run of a process has the warm-up room.
    static inline bool _requirePrewarm = true;
};

}  // namespace game

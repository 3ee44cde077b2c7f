#pragma once

#include "game/characters/actions/ActionEnums.h"
#include "game/characters/hits/HitResult.h"
#include "game/run/drops/IDropItem.h"
#include "toolkit/services/Singleton.h"

namespace game {

class Bonus;
class GameChapter;
class GameCharacter;
class GameCharacterAction;
class GameStage;
class PlayerInfo;

/// `End` means that the player has left the run.
enum class GameState { InProgress, Victory, Defeat, End };

/// The run: whether it goes on, who takes part in it, and what the player has earned. It ends with the game scene.
class Game : public toolkit::Singleton<Game> {
public:
    using CharacterList = std::vector<engine::Ref<GameCharacter>>;

    static constexpr toolkit::SingletonOptionsAttribute Options{"GAME", true};

    static void Describe(engine::Type<Game>& type);

    /// The experience above which a run level begins.
    static std::int64_t GetLevelExp(int level);

    /// Containers at the origin, so that local and world positions agree.
    engine::Node& CharactersTransform() const { return *_charactersTransform; }
    engine::Node& CharacterTargetsTransform() const { return *_characterTargetsTransform; }
    engine::Node& CharacterObstaclesTransform() const { return *_characterObstaclesTransform; }
    engine::Node& ProjectilesTransform() const { return *_projectilesTransform; }
    engine::Node& DropItemsTransform() const { return *_dropItemsTransform; }

    GameState State() const { return _state; }
    void SetState(GameState state);
    /// Ends the run, which stays paused from then on.
    void SetOutcome(bool isVictory);

    bool IsPaused() const { return _pauseCount > 0; }
    /// Moves the pause counter one step. A pause holds the characters; it does not touch time.
    void SetIsPaused(bool isPaused);
    /// Writes the counter, with no effect on characters and no event.
    void ForceIsPaused(bool isPaused) { _pauseCount = isPaused ? 1 : 0; }

    /// Null while no player is registered.
    PlayerInfo* Player() const { return _player; }
    GameCharacter* PlayerCharacter() const;
    GameStage* Stage() const { return _stage; }
    void SetStage(GameStage& stage);
    GameChapter* Chapter() const { return _chapter; }
    void SetChapter(GameChapter& chapter);

    /// The live lists, in order of registration: copy one before a loop that may kill or spawn. A character leaves them
    /// when it dies or is destroyed.
    const CharacterList& Characters() const { return _characters; }
    const CharacterList& AllyCharacters() const { return _allyCharacters; }
    const CharacterList& EnemyCharacters() const { return _enemyCharacters; }
    /// As seen from that character's side.
    const CharacterList& GetAllyCharacters(const GameCharacter& character) const;
    const CharacterList& GetEnemyCharacters(const GameCharacter& character) const;
    /// Only the character itself calls these.
    void RegisterCharacter(GameCharacter& character);
    void UnregisterCharacter(GameCharacter& character);
    /// Leaves the lists with no event, since a scene may be going down.
    void ForgetCharacter(GameCharacter& character);

    int PlayerGold() const { return _playerGold; }
    void SetPlayerGold(int gold) { _playerGold = gold; }
    int PlayerExp() const { return _playerExp; }
    void SetPlayerExp(int exp);
    /// From 0.
    int PlayerLevel() const { return _playerLevel; }
    /// The way through the present level, from 0 to 1.
    float PlayerExpPercent() const;
    int AccountExpReward() const;
    int PlayerAdsWatched() const { return _playerAdsWatched; }
    void SetPlayerAdsWatched(int count) { _playerAdsWatched = count; }
    /// Each bonus once, in the order first taken.
    const std::vector<engine::Ref<Bonus>>& PlayerBonusList() const { return _playerBonusList; }
    void AddPlayerBonus(Bonus& bonus);
    const std::vector<std::shared_ptr<IDropItem>>& PlayerDropItems() const { return _playerDropItems; }
    /// A stackable item merges into an earlier one of its kind, which grows by 1.
    void AddDropItem(std::shared_ptr<IDropItem> item);

    void NotifyCharacterPostHit(GameCharacter& target, const HitResult& hitResult, engine::Vec3 damagePosition,
                                GameCharacter* source);
    void NotifyCharacterKilled(GameCharacter* killer, GameCharacter& killed);
    void NotifyActionStepChanged(GameCharacter& source, GameCharacterAction& action, ActionStep previousStep);

    engine::Event<Game&> StateChanged;
    engine::Event<Game&> IsPausedChanged;
    engine::Event<Game&, GameCharacter&> CharacterRegistered;
    engine::Event<Game&, GameCharacter&> CharacterUnregistered;
    /// Raised with the player's character, while `PlayerLevel` is still the old one.
    engine::Event<Game&, GameCharacter&> PlayerLevelChanged;
    engine::Event<Game&, GameCharacter* /*killer*/, GameCharacter& /*killed*/> CharacterKilled;
    engine::Event<Game&, GameCharacter&, const HitResult&, engine::Vec3, GameCharacter* /*source*/> CharacterPostHit;
    engine::Event<Game&, GameCharacter&, GameCharacterAction&, ActionStep /*previousStep*/> ActionStepChanged;

private:
    void OnAwake() override;
    void OnDestroy() override;
    /// Switches between the run's resolution and the menu's.
    void SetGameSettings(bool activate);

    engine::Ref<engine::Node> _charactersTransform;
    engine::Ref<engine::Node> _characterTargetsTransform;
    engine::Ref<engine::Node> _characterObstaclesTransform;
    engine::Ref<engine::Node> _projectilesTransform;
    engine::Ref<engine::Node> _dropItemsTransform;

    GameState _state = GameState::InProgress;
    int _pauseCount = 0;
    bool _isOptimized = false;
    engine::Ref<PlayerInfo> _player;
    engine::Ref<GameStage> _stage;
    engine::Ref<GameChapter> _chapter;
    CharacterList _characters;
    CharacterList _allyCharacters;
    CharacterList _enemyCharacters;

    int _playerGold = 0;
    int _playerExp = 0;
    int _playerLevel = 0;
    int _playerAdsWatched = 0;
    std::vector<engine::Ref<Bonus>> _playerBonusList;
    std::vector<std::shared_ptr<IDropItem>> _playerDropItems;
};

}  // namespace game

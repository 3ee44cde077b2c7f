/*
 * Plays a run by itself and sums up how it went. Autoplay waits for a hero, then an Autoplayer
 * repeats one cycle: judge whether the run is over, act through the thumbs or a tap, run one
 * frame, and observe the result. Tactics are made anew for each stage and steer the hero, while a
 * bonus screen is answered between fights. Hits arrive through game events during the frame, and
 * both they and the observations go into two records, one for the whole run and one for the
 * current room.
 */
#include "tools/drive/autoplay/Autoplay.h"

#include <fmt/core.h>

#include "engine/host/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/player/PlayerInfo.h"
#include "game/run/Bonus.h"
#include "game/run/chapters/GameChapter.h"
#include "game/run/chapters/RoomStage.h"
#include "game/ui/GameUI.h"
#include "game/ui/popups/UIGameBonus.h"
#include "game/ui/popups/UIGameBonusScreen.h"
#include "tools/drive/autoplay/Tactics.h"
#include "tools/drive/script/Player.h"
#include "tools/drive/script/Sight.h"
#include "tools/drive/script/Step.h"

using namespace engine;
using namespace game;

namespace drive {

namespace {

/// In real seconds.
constexpr float RunStartLimit = 30, RoomLimit = 240, ReadingTime = 0.6f;
/// With a smaller share of its hit points, it takes the heal.
constexpr float HurtShare = 0.6f;

using Outcome = AutoplayResult::OutcomeType;

// Cuts the name at the first bracket or space, so that copies of one kind add up under one key:
// "Beetle (2)" becomes "Beetle", and "Stag Beetle" becomes "Stag". A hit without a source is put
// down to the room.
std::string NameOf(const GameCharacter* source) {
    if (!source) return "the room";
    const std::string& name = source->Name();
    return name.substr(0, name.find_first_of("( "));
}

class Autoplayer {
public:
    // The seed is drawn from a temporary generator made from the game's, so even this leaves the
    // game's own sequence where it was. Both listeners capture this, so the destructor has to
    // remove them. The options are held by reference and must outlive the object.
    Autoplayer(Player& player, const AutoplayOptions& options)
        : _player(player), _options(options), _game(Game::Instance()), _random(RandomGenerator(Random()).Next()) {
        _hitListener = _game->CharacterPostHit.Add(
            [this](Game&, GameCharacter& target, const HitResult& hit, Vec3, GameCharacter* source) {
                if (GameCharacter::IsPlayer(&target) && hit.Damage() > 0) NoteHit(hit.Damage(), source);
            });
        _hero = _game->Player();
        _knockOutListener = _hero->KO.Add([this](GameCharacter&) { _isKnockedOut = true; });
    }

    ~Autoplayer() {
        if (_game) _game->CharacterPostHit.Remove(_hitListener);
        if (_hero) _hero->KO.Remove(_knockOutListener);
    }

    AutoplayResult Play() {
        std::optional<Outcome> outcome;
        // Judging comes first, so a run that is already decided gets no further input. If the game
        // or the hero goes during a frame, Observe is skipped and the next Judge throws.
        while (!(outcome = Judge())) {
            Act();
            _player.RunFrame();
            if (_game && _hero) Observe();
        }
        _thumbs.Lift();
        ReportRoom();
        _run.Outcome = *outcome;
        return _run;
    }

private:
    // The order settles ties: a victory counts even if the hero was knocked out, and a goal
    // reached in the same frame as the time limit is Cleared, not Stuck. The limit runs in real
    // time, so pauses and bonus screens use it up too.
    std::optional<Outcome> Judge() const {
        if (!_game || !_hero) throw Failure("the run has gone");
        if (_game->State() == GameState::Victory) return Outcome::Victory;
        if (_game->State() != GameState::InProgress || _isKnockedOut) return Outcome::Defeat;
        if (_roomsLeft >= _options.Rooms || (_options.Until && _options.Until())) return Outcome::Cleared;
        if (Time::RealNow() - _roomStartTime > RoomLimit) return Outcome::Stuck;
        return std::nullopt;
    }

    void Act() {
        if (Time::RealNow() - _pictureTime >= _options.PictureInterval) {
            _pictureTime = Time::RealNow();
            _player.Screenshot(fmt::format("{}-{:03}", _options.PictureName, ++_pictureCount));
        }
        auto* stage = As<RoomStage>(_game->Stage());
        // A thumb put down on the loading picture would hold nothing once it goes.
        const bool isLoading = !Sight::FindNodes("Loading/Picture").empty();
        if (!stage || !stage->IsStarted() || _game->IsPaused() || Time::Scale() == 0 || isLoading) {
            _thumbs.Lift();
            return PickBonus();
        }
        if (!_tactics || _tactics->Stage() != stage) EnterRoom(*stage);
        // An idle hero stands still only while there are enemies. Once the room is empty the
        // tactics take over, so the run can still move on.
        if (_options.IsIdle && !_game->EnemyCharacters().empty()) return _thumbs.Lift();
        _tactics->Update(_hero->GameCharacter(), _thumbs);
        _thumbs.Update();
    }

    void PickBonus() {
        UIGameBonusScreen* screen = GameUI::Instance().BonusScreen();
        if (!screen || screen->DisplayState() != toolkit::UIPopup::DisplayStateType::Shown) return;
        _player.RunFor(ReadingTime);
        std::vector<UIGameBonus*> cards = screen->GetComponentsInChildren<UIGameBonus>();
        std::erase_if(cards,
                      [](const UIGameBonus* card) { return !card->Bonus() || !Sight::IsTappable(card->GetNode()); });
        if (cards.empty()) return;

        const GameCharacter& hero = _hero->GameCharacter();
        const bool isHurt = static_cast<float>(hero.HP()) < HurtShare * static_cast<float>(hero.Stats().ActualMaxHP());
        const auto isUnwanted = [&](const UIGameBonus* card) { return card->Bonus()->IsHeal() != isHurt; };
        // Drops the unwanted cards only if a wanted one remains. At 50 of 100 hit points the share
        // is 0.5, below 0.6, so heals are kept; if no card heals, all stay in the draw.
        if (!std::ranges::all_of(cards, isUnwanted)) std::erase_if(cards, isUnwanted);
        _player.Tap(Sight::PointOf(cards[_random.Range(0, static_cast<int>(cards.size()))]->GetNode()) /
                    Screen::Size());
    }

    void EnterRoom(RoomStage& stage) {
        // Has to come before the resets below, as it prints the record of the room just left.
        // Before the first room there are no tactics, and nothing is printed.
        ReportRoom();
        _tactics.emplace(stage, _random);
        _roomStartTime = Time::RealNow();
        _room = {};
        _room.Room = _run.Room = _game->Chapter() ? _game->Chapter()->RoomIndex() + 1 : 0;
        _room.RoomName = _run.RoomName = stage.GetNode().Name();
        _hasLeftRoom = false;
    }

    void Observe() {
        if (!_tactics) return;
        const RoomStage* stage = _tactics->Stage();
        const GameCharacter& hero = _hero->GameCharacter();
        for (AutoplayResult* result : {&_run, &_room}) {
            result->Seconds += Time::Delta();
            if (stage && !stage->IsCompleted() && !_game->IsPaused()) result->FightSeconds += Time::Delta();
            result->HP = hero.HP();
            result->MaxHP = hero.Stats().ActualMaxHP();
            result->Level = _game->PlayerLevel() + 1;
            result->Gold = _game->PlayerGold();
        }
        const bool hasLeft = _game->Chapter() && _game->Chapter()->RoomIndex() + 1 != _room.Room;
        // The exchange counts a room once, although the index differs in each frame until the next
        // stage is entered. With Rooms at 1, the run therefore ends as soon as the chapter moves
        // on.
        if (hasLeft && !std::exchange(_hasLeftRoom, true)) ++_roomsLeft;
    }

    void NoteHit(int damage, const GameCharacter* source) {
        for (AutoplayResult* result : {&_run, &_room}) {
            result->Damage += damage;
            ++result->Hits;
            result->DamageBySource[NameOf(source)] += damage;
        }
    }

    void ReportRoom() {
        // Judge has no outcome while the run goes on, so a stage replaced without a change of room
        // index also counts as cleared.
        _room.Outcome = _hasLeftRoom ? Outcome::Cleared : Judge().value_or(Outcome::Cleared);
        if (_tactics && _options.ReportsRooms) fmt::print("    {}\n", _room.ToString());
    }

    Player& _player;
    const AutoplayOptions& _options;
    Ref<Game> _game;
    Ref<PlayerInfo> _hero;
    Subscription _hitListener, _knockOutListener;
    /// Its own, so that its whims take no numbers from the game's.
    RandomGenerator _random;
    Thumbs _thumbs;
    std::optional<Tactics> _tactics;

    AutoplayResult _run, _room;
    bool _isKnockedOut = false, _hasLeftRoom = false;
    int _roomsLeft = 0, _pictureCount = 0;
    float _roomStartTime = Time::RealNow(), _pictureTime = Time::RealNow();
};

}  // namespace

std::string AutoplayResult::ToString() const {
    std::string text = fmt::format(
        "{:7} room {:2} {:24} {:4.0f} s, fighting {:3.0f}  hp {:4}/{:<4} level {} gold {:<4} damage {:4} in {} hits",
        ToLower(EnumName(Outcome)), Room, RoomName, Seconds, FightSeconds, HP, MaxHP, Level, Gold, Damage, Hits);
    std::vector<std::pair<std::string, int>> sources(DamageBySource.begin(), DamageBySource.end());
    // Largest damage first; the stable sort leaves equal sources in the order of DamageBySource.
    // Only the first four are written, so their sum can be less than the total.
    std::ranges::stable_sort(sources, std::greater(), [](const auto& source) { return source.second; });
    constexpr std::size_t MostSources = 4;
    for (std::size_t i = 0; i < std::min(sources.size(), MostSources); ++i) {
        text += fmt::format("{} {} {}", i == 0 ? ":" : ",", sources[i].first, sources[i].second);
    }
    return text;
}

AutoplayResult Autoplay(Player& player, const AutoplayOptions& options) {
    // The Autoplayer's constructor uses the game and its hero at once, so both have to exist
    // before it is made.
    if (!player.RunUntil([] { return Game::HasInstance() && Game::Instance().Player(); }, RunStartLimit)) {
        throw Failure("no run has started");
    }
    return Autoplayer(player, options).Play();
}

}  // namespace drive

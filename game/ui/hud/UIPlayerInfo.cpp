/*
 * Shows the player's level, experience and gold, and gives way to a boss icon while boss bars are
 * up. `UpdateVisuals` compares the run's values with the stored targets and starts routines that
 * move the displayed values toward them. A running routine reads the targets anew, so later gains
 * join it instead of starting a second one. The panel hides itself until a player character is
 * registered. That player's stats also drive the danger and fatigue of the screen border.
 */
#include "game/ui/hud/UIPlayerInfo.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Random.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/animation/AnimatorHash.h"
#include "game/characters/stats/HealthRatio.h"
#include "game/run/Game.h"
#include "game/run/GameData.h"
#include "game/run/chapters/TutorialStage.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapInfo.h"
#include "game/ui/GameUI.h"
#include "game/ui/hud/UIScreenBorder.h"
#include "game/ui/popups/UIGameBonusScreen.h"
#include "toolkit/audio/Audio.h"
#include "toolkit/extensions/Numbers.h"

namespace game {

using namespace engine;

namespace {

// Strictly below this share of health the player counts as in danger.
constexpr float LowHealthRatio = 0.25f;
constexpr float ExpSmoothTime = 0.1f;
constexpr float ExpTolerance = 0.001f;

}  // namespace

void UIPlayerInfo::Describe(Type<UIPlayerInfo>& type) {
    type.Field("_expSlider", &UIPlayerInfo::_expSlider).Required();
    type.Field("_levelText", &UIPlayerInfo::_levelText).Required();
    type.Field("_levelAnimator", &UIPlayerInfo::_levelAnimator).Required();
    type.Field("_goldText", &UIPlayerInfo::_goldText).Required();
    type.Field("_goldAnimator", &UIPlayerInfo::_goldAnimator).Required();
    type.Field("_goldCollectedClips", &UIPlayerInfo::_goldCollectedClips).Required();
    type.Field("_bossIcon", &UIPlayerInfo::_bossIcon).Required();
    type.Method("ChangeLevel", &UIPlayerInfo::ChangeLevel);
}

void UIPlayerInfo::Validate(Reader& reader) const {
    for (const Animator* animator : {_levelAnimator, _goldAnimator}) {
        if (!animator) continue;
        animator->Require(reader, {}, {"Flash"});
        if (!animator->GetComponent<Canvas>()) reader.Error("the level's and the gold's animator each need a Canvas");
    }
}

void UIPlayerInfo::OnCreate() {
    Map::Instance().InfoChanged.Add(this, &UIPlayerInfo::MapInfoChanged);
    // The event tells only of later changes, so the room that is already there is read by hand.
    MapInfoChanged();
    if (GameCharacter* player = Game::Instance().PlayerCharacter()) return Initialize(*player);
    Game::Instance().CharacterRegistered.Add(this, &UIPlayerInfo::GameCharacterRegistered);
    GetNode().SetActive(false);
}

void UIPlayerInfo::OnDestroy() {
    // The game or the map may be gone before this panel, so each is asked for before it is used.
    if (Game::HasInstance()) Game::Instance().CharacterRegistered.RemoveAll(this);
    if (Map::HasInstance()) Map::Instance().InfoChanged.RemoveAll(this);
    if (_playerCharacter) _playerCharacter->StatsChanged.RemoveAll(this);
}

// Runs for whichever character registers, so it keeps listening until the player is there and then
// stops.
void UIPlayerInfo::GameCharacterRegistered() {
    GameCharacter* player = Game::Instance().PlayerCharacter();
    if (!player) return;
    Game::Instance().CharacterRegistered.RemoveAll(this);
    Initialize(*player);
}

void UIPlayerInfo::Initialize(GameCharacter& playerCharacter) {
    _playerCharacter = playerCharacter;
    playerCharacter.StatsChanged.Add(this, &UIPlayerInfo::PlayerCharacterStatsChanged);
    GetNode().SetActive(true);
}

Node& UIPlayerInfo::LevelWidget() const {
    return *_levelText->GetNode().Parent();
}

Node& UIPlayerInfo::GoldWidget() const {
    return *_goldText->GetNode().Parent();
}

// A room with a `TutorialStage` hides both widgets. Without a current room they stay as they are.
void UIPlayerInfo::MapInfoChanged() {
    const MapInfo* room = Map::HasInstance() ? Map::Instance().CurrentInfo() : nullptr;
    if (!room) return;
    const bool shown = !room->GetComponent<TutorialStage>();
    GoldWidget().SetActive(shown);
    LevelWidget().SetActive(shown);
}

void UIPlayerInfo::PlayerCharacterStatsChanged() {
    UIScreenBorder* border = GameUI::HasInstance() ? GameUI::Instance().ScreenBorder() : nullptr;
    // Leaving before `_healthDanger` is touched keeps the change pending until there is a border
    // to tell.
    if (!border) return;
    const bool danger = HealthRatio(*_playerCharacter) < LowHealthRatio;
    // The panel adds at most 1 to the border's danger. A ratio falling from 0.3 to 0.2 adds it, a
    // further fall to 0.1 adds nothing, and a return to 0.25 takes it back.
    if (std::exchange(_healthDanger, danger) != danger) border->SetDanger(border->Danger() + (danger ? 1 : -1));
    border->SetHasFatigue(_playerCharacter->IsFatigued());
}

// Calls must come in pairs, as the count is all that is kept: with two bosses it is 2, and the
// icon stays until both are gone. The canvases are switched, not the nodes, so this does not
// disturb what `MapInfoChanged` has set.
void UIPlayerInfo::BossDisplay(bool isDisplayed) {
    _bossDisplay += isDisplayed ? 1 : -1;
    const bool bossShown = _bossDisplay > 0;
    _bossIcon->SetEnabled(bossShown);
    _levelAnimator->GetComponent<Canvas>()->SetEnabled(!bossShown);
    _goldAnimator->GetComponent<Canvas>()->SetEnabled(!bossShown);
}

void UIPlayerInfo::UpdateVisuals(bool isInitializing) {
    const Game& game = Game::Instance();
    // The run counts levels from 0, the display from 1.
    const int level = game.PlayerLevel() + 1;
    const float expPercent = game.PlayerExpPercent();
    if (isInitializing) {
        // The routines must stop first, or one under way would go on animating after the values
        // have been set outright.
        _expGainedRoutine.Stop();
        _goldGainedRoutine.Stop();
        _targetLevel = _displayedLevel = level;
        _targetExpPercent = expPercent;
        _targetGold = _displayedGold = game.PlayerGold();
        _expSlider->SetValue(expPercent);
        ShowLevel();
        ShowGold();
        return;
    }

    const bool isActive = GetNode().IsActiveInHierarchy();
    // A hidden widget leaves its target untouched, so a later call still sees the difference.
    if (GoldWidget().IsActiveSelf() && game.PlayerGold() != _targetGold) {
        _targetGold = game.PlayerGold();
        if (isActive && !_goldGainedRoutine.IsRunning()) _goldGainedRoutine = StartRoutine(CountGold());
    }
    // The level is compared too, since the same share of experience can belong to another level.
    const bool expChanged = std::abs(_targetExpPercent - expPercent) >= ExpTolerance || _targetLevel != level;
    if (LevelWidget().IsActiveSelf() && expChanged) {
        _targetLevel = level;
        _targetExpPercent = expPercent;
        if (isActive && !_expGainedRoutine.IsRunning()) _expGainedRoutine = StartRoutine(GainExp());
    }
}

Routine UIPlayerInfo::CountGold() {
    const int clip = DressingRandom().Range(0, static_cast<int>(_goldCollectedClips.size()));
    toolkit::Audio::Instance().PlayOneShot(GameData::Instance().UISFXMixerGroup(),
                                           _goldCollectedClips.at(static_cast<std::size_t>(clip)));
    _goldAnimator->SetTrigger(AnimatorHash::Flash);
    // Each step starts from the number already shown, so the count speeds ahead of a straight
    // line: from 0 to 100, frames at t = 0.5 and 0.75 show 50 and then 88. From t = 1 on it takes
    // the target itself, which ends the loop.
    for (float elapsed = 0; _displayedGold != _targetGold;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        const float t = elapsed / GoldAnimationTime;
        _displayedGold = t >= 1
                             ? _targetGold
                             : RoundToInt(Lerp(static_cast<float>(_displayedGold), static_cast<float>(_targetGold), t));
        ShowGold();
    }
}

// Plays one level at a time. From level 2 at 0.8 to level 4 at 0.3, the slider fills to 1, the
// level turns 3, the slider drains to 0 and a bonus is chosen; the same follows for level 4, and
// then the slider rises to 0.3.
Routine UIPlayerInfo::GainExp() {
    while (true) {
        co_await FillExp({});
        if (_displayedLevel == _targetLevel) co_return;

        co_await FillExp(1);
        _levelAnimator->SetTrigger(AnimatorHash::Flash);
        // The routine does not change the level itself: it waits until `ChangeLevel` has done so,
        // and stands still until then.
        for (const int level = _displayedLevel; _displayedLevel == level;) co_await NextFrame();
        co_await FillExp(0);

        const Ref<UIGameBonusScreen> choice = GameUI::Instance().BonusScreen();
        choice->ShowLevelUpBonus();
        co_await choice->WaitForHidingCoroutine();
    }
}

// With a goal it runs until the slider is there. Without one it follows `_targetExpPercent`, even
// as that moves, and gives up as soon as the target level differs from the displayed one, so that
// `GainExp` can play the level-up first.
Routine UIPlayerInfo::FillExp(std::optional<float> goal) {
    for (float velocity = 0; goal || _displayedLevel == _targetLevel; co_await NextFrame()) {
        const float target = Clamp01(goal.value_or(_targetExpPercent));
        if (std::abs(_expSlider->Value() - target) <= ExpTolerance) co_return _expSlider->SetValue(target);
        _expSlider->SetValue(SmoothDamp(_expSlider->Value(), target, velocity, ExpSmoothTime, Infinity, Time::Delta()));
    }
}

// Takes a single step toward the target, so from 2 to 4 it shows 3 first; at the target the step
// is 0.
void UIPlayerInfo::ChangeLevel() {
    _displayedLevel += (_targetLevel > _displayedLevel) - (_targetLevel < _displayedLevel);
    ShowLevel();
}

void UIPlayerInfo::ShowLevel() {
    _levelText->SetText(fmt::format("Lv.{0}", _displayedLevel));
}

void UIPlayerInfo::ShowGold() {
    _goldText->SetText(toolkit::Int32Extender::ToSpacedString(_displayedGold));
}

}  // namespace game

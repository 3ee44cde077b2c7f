/*
 * Draws one character's health and stamina by moving the right anchors of rectangles. The
 * character's events set the goals: a change of stats moves the health edge at once, rebuilds the
 * stamina segments if their number differs, and updates text and drawing order. `OnAfterFrame`
 * does what takes time: it follows the character, lets the fade bar catch up with the health edge
 * and slides the stamina. The event handlers use the character without a check, so they may run
 * only while one is bound.
 */
#include "game/ui/hud/UIHealthBar.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/characters/stats/HealthRatio.h"
#include "game/ui/GameUI.h"
#include "game/ui/hud/CharacterTitle.h"
#include "game/ui/hud/UIPlayerInfo.h"

namespace game {

using namespace engine;

namespace {

// The player's own bar ranks above a selected one, and that above a wounded one; the rest get 0.
constexpr int PlayerOrder = 4, SelectedOrder = 2, WoundedOrder = 1;
constexpr float WoundedRatio = 0.5f;
/// From these base hit points up, a monster's bar is wide.
constexpr int SturdyHP = 400;
constexpr float SturdyWidth = 76;
constexpr float Lift = 0.1f;
constexpr float HealthTolerance = 0.01f, HealthFadeDelay = 0.2f, HealthFadeSmoothTime = 0.1f;
constexpr float StaminaTolerance = 0.001f, StaminaSmoothTime = 0.05f;

// The right anchor is the fill level: at 0.7 the rectangle ends at 70% of its parent's width.
float RightOf(const RectTransform& rect) {
    return rect.AnchorMax().x;
}

void SetRight(RectTransform& rect, float right) {
    rect.SetAnchorMax({right, rect.AnchorMax().y});
}

float Share(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

void DestroyAll(std::vector<Ref<RectTransform>>& copies) {
    for (RectTransform* copy : copies) {
        if (copy) copy->GetNode().Destroy();
    }
    copies.clear();
}

// Equal sides give a copy without anchored width, as the separators use. The designs are switched
// off, so each copy must be switched on.
RectTransform& CopyBeside(RectTransform& design, float left, float right) {
    RectTransform& copy = Instantiate(design, {.Parent = design.GetNode().Parent()});
    copy.SetAnchors({left, 0}, {right, 1});
    copy.GetNode().SetActive(true);
    return copy;
}

}  // namespace

void UIHealthBar::Describe(Type<UIHealthBar>& type) {
    using Self = UIHealthBar;
    type.Field("_noFatigueColor", &Self::_noFatigueColor);
    type.Field("_highFatigueColor1", &Self::_highFatigueColor1);
    type.Field("_highFatigueColor2", &Self::_highFatigueColor2);
    type.Field("_canvas", &Self::_canvas);
    type.Field("_healthImage", &Self::_healthImage);
    type.Field("_healthFade", &Self::_healthFade).Required();
    type.Field("_healthValueText", &Self::_healthValueText);
    type.Field("_healthFill", &Self::_healthFill);
    type.Field("_nameText", &Self::_nameText);
    type.Field("_staminaFill", &Self::_staminaFill);
    type.Field("_staminaSeparator", &Self::_staminaSeparator);
}

void UIHealthBar::Validate(Reader& reader) const {
    if (!_healthImage && !_healthFill) reader.Error("it needs a \"_healthImage\" or a \"_healthFill\"");
    if (_canvas && !_canvas->GetComponent<CanvasGroup>())
        reader.Error("its canvas needs a CanvasGroup on the same node");
    if (_staminaFill && !_staminaFill->GetComponent<Image>()) reader.Error("its \"_staminaFill\" needs an Image");
}

void UIHealthBar::OnCreate() {
    // With an image given, its own rectangle is the fill, whatever `_healthFill` held. Both edges
    // start full, so a character bound while wounded first shows a fade down from 1.
    if (_healthImage) _healthFill = _healthImage->Transform();
    SetRight(*_healthFill, 1);
    SetRight(*_healthFade, 1);
    if (_canvas) _canvasGroup = _canvas->GetComponent<CanvasGroup>();
    if (_staminaSeparator) _staminaSeparator->GetNode().SetActive(false);
}

void UIHealthBar::OnEnable() {
    ShowBossIcon(IsBoss());
}

void UIHealthBar::OnDisable() {
    ShowBossIcon(false);
}

/// The panel counts the boss bars that show, so each bar tells it only of real changes.
void UIHealthBar::ShowBossIcon(bool shown) {
    if (std::exchange(_showsBossIcon, shown) == shown || !GameUI::HasInstance()) return;
    if (UIPlayerInfo* panel = GameUI::Instance().PlayerInfo()) panel->BossDisplay(shown);
}

bool UIHealthBar::IsBoss() const {
    return _gameCharacter && _gameCharacter->Stats().Rank == GameCharacterRank::Boss &&
           _gameCharacter->IsHostileToPlayer();
}

// The old subscriptions go while the old character is still at hand. Events tell only of later
// changes, so position, stats and state are brought up to date by hand after subscribing.
void UIHealthBar::SetCharacter(GameCharacter* gameCharacter) {
    if (_gameCharacter == gameCharacter) return;
    if (_gameCharacter) {
        _gameCharacter->StatsChanged.RemoveAll(this);
        _gameCharacter->StateChanged.RemoveAll(this);
        _gameCharacter->Unspawned.RemoveAll(this);
        _gameCharacter->DetectionChanged.RemoveAll(this);
    }
    _gameCharacter = gameCharacter;
    _gameCharacterFX = GameCharacterFX::From(gameCharacter);
    if (_nameText) _nameText->SetText(gameCharacter ? CharacterTitle(*gameCharacter) : "");
    if (!gameCharacter) return ShowBossIcon(false);

    const GameCharacterStats& stats = gameCharacter->Stats();
    if (IsBoss()) {
        GetNode().SetParent(GameUI::Instance().BossHUD(), false);
        GetNode().SetSiblingIndex(0);
        GetNode().SetLocalScale(Vec3(1));
    } else if (_canvas && stats.Team != GameCharacterTeam::Player && stats.MaxHPBase >= SturdyHP) {
        _canvas->Transform().SetSize(0, SturdyWidth);
    }

    gameCharacter->StatsChanged.Add(this, &UIHealthBar::GameCharacterStatsChanged);
    gameCharacter->StateChanged.Add(this, &UIHealthBar::GameCharacterStateChanged);
    gameCharacter->Unspawned.Add(this, &UIHealthBar::GameCharacterUnspawned);
    gameCharacter->DetectionChanged.Add(this, &UIHealthBar::GameCharacterDetectionChanged);
    UpdatePosition();
    GameCharacterStatsChanged();
    GameCharacterStateChanged();
    // A bar that was already active gets no `OnEnable` for its new boss, so the icon is reported
    // here. If `OnEnable` has just done it, the repeated value changes nothing.
    ShowBossIcon(IsBoss() && IsActiveAndEnabled());
}

void UIHealthBar::SetIsSelected(bool selected) {
    _isSelected = selected;
    if (_canvas) _canvas->SetSortingOrder(OrderAmongOthers());
}

Vec2 UIHealthBar::SizeDelta() const {
    return _healthFade->SizeDelta();
}

void UIHealthBar::SetSizeDelta(Vec2 size) {
    _healthFade->SetSizeDelta(size);
}

void UIHealthBar::GameCharacterStatsChanged() {
    UpdateDisplay();
    UpdateValue();
}

void UIHealthBar::GameCharacterStateChanged() {
    GetNode().SetActive(_gameCharacter->IsAlive());
}

void UIHealthBar::OnAfterFrame() {
    if (!_gameCharacter) return;
    UpdatePosition();
    UpdateHealth();
    UpdateStamina();
}

// Selection wins over wounds, and exactly half health does not count as wounded.
int UIHealthBar::OrderAmongOthers() const {
    if (_isSelected) return SelectedOrder;
    return _gameCharacter && HealthRatio(*_gameCharacter) < WoundedRatio ? WoundedOrder : 0;
}

void UIHealthBar::UpdateValue() {
    if (_healthValueText) _healthValueText->SetText(std::to_string(_gameCharacter->HP()));
    if (!_canvas) return;
    _canvas->SetSortingOrder(_gameCharacter->Stats().Team == GameCharacterTeam::Player ? PlayerOrder
                                                                                       : OrderAmongOthers());
}

void UIHealthBar::UpdatePosition() {
    if (IsBoss() || !_gameCharacterFX) return;
    GetNode().SetLocalPosition(_gameCharacter->PositionCenter() + Up * (_gameCharacterFX->UIHeight() + Lift));
}

void UIHealthBar::UpdateDisplay() {
    if (!IsBoss()) {
        if (!_canvas || !_healthImage) return;
        const bool isPlayer = _gameCharacter->Stats().Team == GameCharacterTeam::Player;
        // An unseen character's bar is hidden by alpha, not by switching the node off, so it keeps
        // following and is up to date when seen again.
        if (!isPlayer) _canvasGroup->SetAlpha(_gameCharacter->IsSeenByPlayer() ? 1 : 0);
    }
    SetHealth();
    SetStamina();
}

// Moves the health edge at once and leaves the fade bar behind as a trace of the loss. From 1 to
// 0.7, the edge jumps to 0.7 while the fade bar waits 0.2 seconds at 1. A second hit in that time
// keeps the first start time, so steady damage cannot put the fade off. The ratio is compared with
// the drawn edge, so steps under 0.01 add up until they show.
void UIHealthBar::SetHealth() {
    const float ratio = HealthRatio(*_gameCharacter);
    if (std::abs(RightOf(*_healthFill) - ratio) < HealthTolerance) return;
    SetRight(*_healthFill, ratio);
    if (_hpFadeStartTime == Infinity) _hpFadeStartTime = Time::Now() + HealthFadeDelay;
}

// A start time of Infinity means that no fade is due, and the first test ends the method. The goal
// is read anew each time, so a hit during a fade only moves its end.
void UIHealthBar::UpdateHealth() {
    if (Time::Now() <= _hpFadeStartTime) return;
    const float goal = RightOf(*_healthFill);
    float right = SmoothDamp(RightOf(*_healthFade), goal, _smoothHealthFadeVelocity, HealthFadeSmoothTime, Infinity,
                             Time::Delta());
    // Snapping to the goal ends the fade, and the reset to Infinity lets the next change of health
    // start a new delay.
    if (std::abs(right - goal) < HealthTolerance) {
        right = goal;
        _hpFadeStartTime = Infinity;
        _smoothHealthFadeVelocity = 0;
    }
    SetRight(*_healthFade, right);
}

// Cuts the bar into one equal segment per started stamina point: a maximum of 2.5 gives three.
// Four segments need three separators, at 0.25, 0.5 and 0.75, hence the `+ 1` in the first
// comparison.
void UIHealthBar::SetStamina() {
    const auto count = static_cast<std::size_t>(std::max(CeilToInt(_gameCharacter->Stats().ActualMaxSP()), 0));
    if (_staminaSeparator && count != _staminaSeparators.size() + 1) {
        DestroyAll(_staminaSeparators);
        for (std::size_t i = 1; i < count; ++i) {
            _staminaSeparators.emplace_back(CopyBeside(*_staminaSeparator, Share(i, count), Share(i, count)));
        }
    }
    if (_staminaFill && count != _staminaFills.size()) {
        _staminaFill->GetNode().SetActive(false);
        DestroyAll(_staminaFills);
        _staminaFillImages.clear();
        for (std::size_t i = 0; i < count; ++i) {
            RectTransform& segment = CopyBeside(*_staminaFill, Share(i, count), Share(i + 1, count));
            _staminaFills.emplace_back(segment);
            _staminaFillImages.emplace_back(segment.GetComponent<Image>());
        }
        _smoothStaminaFadeVelocities.resize(count);
    }
    // While fatigue lasts, the blink in `UpdateStamina` sets the colour.
    if (!_gameCharacter->IsFatigued()) TintStamina(_noFatigueColor);
}

// Each segment shows its own slice of the whole ratio. With four segments and a ratio of 0.625,
// the right edges aim at 0.25, 0.5, 0.625 and 0.75; the last is that segment's left edge, so it
// looks empty.
void UIHealthBar::UpdateStamina() {
    const std::size_t count = _staminaFills.size();
    const float ratio = _gameCharacter->SP() / _gameCharacter->Stats().ActualMaxSP();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_staminaFills[i]) return;
        RectTransform& segment = *_staminaFills[i];
        const float goal = Clamp(ratio, Share(i, count), Share(i + 1, count));
        float& velocity = _smoothStaminaFadeVelocities[i];
        if (std::abs(RightOf(segment) - goal) > StaminaTolerance) {
            SetRight(segment, SmoothDamp(RightOf(segment), goal, velocity, StaminaSmoothTime, Infinity, Time::Delta()));
        } else {
            SetRight(segment, goal);
            velocity = 0;
        }
    }
    if (!_gameCharacter->IsFatigued()) return;
    // `PingPong` climbs to 0.1 and falls back, so the blend goes from 0 to 1 and back in 0.2
    // seconds; at 0.05 and at 0.15 it stands at one half.
    constexpr float HalfPeriod = StaminaBlinkPeriod / 2;
    TintStamina(Lerp(_highFatigueColor1, _highFatigueColor2, PingPong(Time::Now(), HalfPeriod) / HalfPeriod));
}

void UIHealthBar::TintStamina(Color color) {
    for (Image* image : _staminaFillImages) {
        if (image) image->SetColor(color);
    }
}

}  // namespace game

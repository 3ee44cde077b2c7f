/*
 * Runs the timing, placement and highlighting of a ground cursor and leaves the drawing to virtual
 * methods. `Display` starts or continues a showing; for a threat, `OnAfterFrame` then advances the
 * time until `FadeOut` calls `Hide`. The sign of `DangerDuration` tells the two kinds apart:
 * negative for aiming, zero or more for a threat. Trigger events fill `EnteredCharacters`, which
 * the highlight methods read and `OnDisable` empties. The state has to be `Danger` before the
 * first `Display` or `OnStart`, because `Initialize` settles the kind only once.
 */
#include "game/ui/cursors/AbilityCursor.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/characters/GameCharacter.h"
#include "game/characters/actions/IGameCharacterTargetProvider.h"
#include "game/characters/presentation/GameCharacterFX.h"
#include "game/effects/hits/CharacterAreaHit.h"

namespace game {

using namespace engine;

void AbilityCursor::Describe(Type<AbilityCursor>& type) {
    type.Field("IsDanger", &AbilityCursor::IsDanger);
    type.Field("UsesHighlight", &AbilityCursor::UsesHighlight);
    type.Field("HighlightingMode", &AbilityCursor::HighlightingMode);
    type.Field("HighlightFlying", &AbilityCursor::HighlightFlying);
}

void AbilityCursor::Display(float dangerCurrentTime) {
    Initialize();
    // Only the first call after a `Hide` restarts the fade-in and reapplies the colours, which the
    // last flash has changed. Repeated calls while shown leave both alone.
    if (_startDisplayTime == -Infinity) {
        _startDisplayTime = Time::Now();
        UpdateDisplay();
    }

    // Activation comes before the time is stored: `OnEnable` resets `_dangerCurrentTime` to 0 and
    // would wipe out the value passed in.
    GetNode().SetActive(true);
    _dangerCurrentTime = dangerCurrentTime;
    if (dangerCurrentTime >= 0) {
        // The time passed in already stands for this frame. Without the flag, `OnAfterFrame` would
        // add the frame's delta on top of it.
        _skipNextUpdate = true;
        UpdateDangerDisplay();
    } else {
        UpdateTransform();
    }
}

void AbilityCursor::Hide() {
    _startDisplayTime = -Infinity;
    GetNode().SetActive(false);
}

void AbilityCursor::SetDisplayState(AbilityCursorDisplayState state) {
    _displayState = state;
    UpdateDisplay();
}

// Changes only the stored colours. Background and outline reach the screen with the next
// `UpdateDisplay`, so choose them before the cursor is shown.
void AbilityCursor::SetDangerDisplay(AbilityCursorDangerDisplay dangerDisplay) {
    if (dangerDisplay == AbilityCursorDangerDisplay::None) return;
    const bool isMagical = dangerDisplay == AbilityCursorDangerDisplay::Magical;
    DangerBackgroundColor = isMagical ? MagicalDangerBackgroundColor : PhysicalDangerBackgroundColor;
    DangerOutlineColor = isMagical ? MagicalDangerOutlineColor : PhysicalDangerOutlineColor;
    DangerFillColor = isMagical ? MagicalDangerFillColor : PhysicalDangerFillColor;
    DangerFlashColor = isMagical ? MagicalDangerFlashColor : PhysicalDangerFlashColor;
}

float AbilityCursor::FadeInRatio() const {
    if (_displayState != AbilityCursorDisplayState::Danger) return 1;
    return Clamp01((Time::Now() - _startDisplayTime) / DangerFadeInDuration);
}

std::optional<AbilityCursor::AimLook> AbilityCursor::CurrentAimLook() const {
    switch (_displayState) {
        case AbilityCursorDisplayState::Available: return AimLook{AvailableColor, AvailableOutlineColor, true};
        case AbilityCursorDisplayState::CastingInProgress:
            return AimLook{CastingInProgressColor, CastingInProgressOutlineColor, true};
        case AbilityCursorDisplayState::CastingSuspended:
            return AimLook{CastingSuspendedColor, CastingSuspendedOutlineColor, false};
        case AbilityCursorDisplayState::Unavailable: return AimLook{UnavailableColor, UnavailableOutlineColor, false};
        default: return std::nullopt;
    }
}

std::optional<AbilityCursor::Aim> AbilityCursor::CurrentAim() const {
    if (!GameCharacterTargetProvider) return std::nullopt;
    const Vec3 target = GameCharacterTargetProvider->TargetPosition();
    const GameCharacter* source = GameCharacterTargetProvider->Source();
    return Aim{source ? source->PositionCenter() : target, target};
}

void AbilityCursor::UpdateTransform() {
    const std::optional<Aim> aim = CurrentAim();
    if (!aim) return;
    // In `Position` mode a threat slides out from its source while it fades in: 0.1 s after the
    // start the ratio is 0.4, so with the source at x = 0 and the target at x = 10 it lies at x =
    // 4. An aim cursor has ratio 1 and sits on the target at once.
    GetNode().SetPosition(AimMode == ActionAimMode::Position ? Lerp(aim->Source, aim->Target, FadeInRatio())
                                                             : aim->Source);
    GetNode().SetForward(aim->Target - aim->Source);
}

void AbilityCursor::Initialize() {
    if (std::exchange(_isInitialized, true)) return;
    InitializeDimensions();
    if (_displayState == AbilityCursorDisplayState::Danger) {
        UsesHighlight = false;
    } else {
        // The negative value keeps `OnAfterFrame` from counting. A later switch to `Danger` does
        // not undo it.
        DangerDuration = -1;
    }
}

void AbilityCursor::OnEnable() {
    _isFadingOut = false;
    _dangerCurrentTime = 0;
    // `Uniform` sets its intensity once, on entry. The other modes depend on positions that
    // change, so they need the routine.
    if (UsesHighlight && HighlightingMode != HighlightingModeType::Uniform) {
        _highlightRefresh = StartRoutine(RefreshHighlight(), Phase::Slow);
    }
}

void AbilityCursor::OnDisable() {
    _highlightRefresh.Stop();
    for (GameCharacterFX* entered : EnteredCharacters) {
        if (entered) entered->SetHighlighting(0);
    }
    EnteredCharacters.clear();
}

void AbilityCursor::OnAfterFrame() {
    ForgetTheDead();
    if (_isFadingOut) return FadeOut();
    // A NaN duration also fails the comparison and is treated like a negative one.
    if (!(DangerDuration >= 0) || std::exchange(_skipNextUpdate, false)) return;
    _dangerCurrentTime += Time::Delta();
    UpdateDangerDisplay();
}

void AbilityCursor::UpdateDangerDisplay() {
    const float remaining = DangerTimeLeft();
    // With a duration of 1 s, the flash starts after 0.9 s; at 0.95 s, 0.05 s remain and the fill
    // is halfway to the flash colour.
    if (remaining < DangerFlashFadeInDuration) {
        SetCurrentFillColor(Lerp(DangerFillColor, DangerFlashColor, 1 - remaining / DangerFlashFadeInDuration));
    }
    if (remaining <= 0) {
        SetCurrentBackgroundColor(Color::Clear);
        _isFadingOut = true;
    }

    // The fill is complete when the flash begins.
    const float fillDuration = DangerDuration - DangerFlashFadeInDuration;
    // For a duration of 1 s, the fill is half grown at 0.45 s. At 0.1 s or less there is no time
    // to fill, and the check avoids a division by zero.
    UpdateDangerFill(fillDuration > 0 ? Clamp01(_dangerCurrentTime / fillDuration) : 0);
    UpdateTransform();
}

void AbilityCursor::FadeOut() {
    const std::optional<Color> fill = CurrentFillColor();
    if (!fill) return;
    // The fade starts from the flash colour's alpha of 1, so it lasts about 0.1 s; a frame of 0.02
    // s takes off 0.2.
    const float alpha = fill->a - Time::Delta() / DangerFlashFadeInDuration;
    alpha > 0 ? SetCurrentFillColor(fill->WithAlpha(alpha)) : Hide();
}

GameCharacterFX* AbilityCursor::HighlightCandidate(Collider& collider) const {
    GameCharacter* character = UsesHighlight ? collider.GetComponent<GameCharacter>() : nullptr;
    return character && character->IsHostileToPlayer() ? GameCharacterFX::From(character) : nullptr;
}

void AbilityCursor::OnTriggerEnter(Collider& other) {
    GameCharacterFX* entered = HighlightCandidate(other);
    if (!entered || (!HighlightFlying && entered->GameCharacter()->Stats().IsFlying())) return;
    // A character with several colliders can enter more than once but is listed once.
    if (std::ranges::find(EnteredCharacters, Ref(entered)) == EnteredCharacters.end())
        EnteredCharacters.push_back(entered);

    if (HighlightingMode == HighlightingModeType::Uniform) {
        entered->SetHighlighting(UniformHighlightingIntensity);
    } else {
        UpdateHighlight();
    }
}

void AbilityCursor::OnTriggerExit(Collider& other) {
    GameCharacterFX* left = HighlightCandidate(other);
    // Characters that were never listed, such as ignored flying ones, keep their highlighting
    // untouched.
    if (left && std::erase(EnteredCharacters, Ref(left)) > 0) left->SetHighlighting(0);
}

void AbilityCursor::ForgetTheDead() {
    std::erase_if(EnteredCharacters, [](GameCharacterFX* entered) {
        if (entered && entered->GameCharacter()->IsAlive()) return false;
        if (entered) entered->SetHighlighting(0);
        return true;
    });
}

void AbilityCursor::UpdateHighlight() {
    // Removes empty references first, since the code below dereferences each entry, and
    // `min_element` needs a list that is not empty.
    ForgetTheDead();
    if (EnteredCharacters.empty()) return;

    const Vec3 position = GetNode().LocalPosition();
    // `SingleTarget` matches neither branch, so the highlighting stays as it was.
    if (HighlightingMode == HighlightingModeType::FirstHit) {
        const GameCharacterFX* nearest = *std::ranges::min_element(
            EnteredCharacters, {},
            [&](GameCharacterFX* entered) { return entered->GameCharacter()->DistanceTo(position); });
        for (GameCharacterFX* entered : EnteredCharacters) entered->SetHighlighting(entered == nearest ? 1 : 0);
    } else if (HighlightingMode == HighlightingModeType::CharacterAreaHitMultiplier && CharacterAreaHitHighlighter) {
        CharacterAreaHitHighlighter->DefaultHighlightUpdate(position, EnteredCharacters);
    }
}

Routine AbilityCursor::RefreshHighlight() {
    // Has no end of its own; `OnDisable` stops it through `_highlightRefresh`.
    while (true) {
        UpdateHighlight();
        co_await NextFrame();
    }
}

}  // namespace game

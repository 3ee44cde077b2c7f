#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/ui/cursors/AbilityCursorTypes.h"

namespace game {

class CharacterAreaHit;
class GameCharacterFX;
class IGameCharacterTargetProvider;
enum class ActionAimMode;

/// A flat marker on the ground that shows where an ability will act.
///
/// As an aim cursor it follows its owner, shows by its colour whether the ability can be used, and highlights the
/// enemies inside it. As a danger cursor it grows in, fills up until the strike, flashes, fades and hides itself.
class AbilityCursor : public engine::Component {
public:
    enum class HighlightingModeType { Uniform, FirstHit, CharacterAreaHitMultiplier, SingleTarget };

    static void Describe(engine::Type<AbilityCursor>& type);

    static constexpr float AimOutlineWidth = 0.05f;
    static constexpr float DangerOutlineWidth = -1;
    /// The length of the flash before the strike, and of the fade after it.
    static constexpr float DangerFlashFadeInDuration = 0.1f;
    static constexpr float DangerFadeInDuration = 0.25f;
    static constexpr float UniformHighlightingIntensity = 1;

    static constexpr engine::Color AvailableColor{1, 0.92f, 0.016f, 0.1f};
    static constexpr engine::Color AvailableOutlineColor{1, 0.92f, 0.016f, 1};
    static constexpr engine::Color CastingInProgressColor{0, 1, 1, 0.2f};
    static constexpr engine::Color CastingInProgressOutlineColor{0, 1, 1, 1};
    static constexpr engine::Color CastingSuspendedColor{0, 0.5f, 0.5f, 0.2f};
    static constexpr engine::Color CastingSuspendedOutlineColor{0, 0.5f, 0.5f, 1};
    static constexpr engine::Color UnavailableColor{0.9f, 0.1f, 0.1f, 0.5f};
    static constexpr engine::Color UnavailableOutlineColor{0.9f, 0.1f, 0.1f, 1};
    static constexpr engine::Color PhysicalDangerBackgroundColor{140 / 255.f, 0, 0, 210 / 255.f};
    static constexpr engine::Color PhysicalDangerOutlineColor = PhysicalDangerBackgroundColor;
    static constexpr engine::Color PhysicalDangerFillColor{1, 45 / 255.f, 45 / 255.f, 194 / 255.f};
    static constexpr engine::Color PhysicalDangerFlashColor{1, 1, 0.28f, 1};
    static constexpr engine::Color MagicalDangerBackgroundColor{0.4f, 0, 0.2f, 0.5f};
    static constexpr engine::Color MagicalDangerOutlineColor{0.15f, 0, 0.15f, 1};
    static constexpr engine::Color MagicalDangerFillColor{0.9f, 0, 0.5f, 0.5f};
    static constexpr engine::Color MagicalDangerFlashColor{1, 1, 0.28f, 1};

    /// Shows the cursor so many seconds into its threat; left alone, it counts on by itself.
    /// A negative time shows an aim cursor, which only follows its owner.
    void Display(float dangerCurrentTime);
    void Hide();

    AbilityCursorDisplayState DisplayState() const { return _displayState; }
    void SetDisplayState(AbilityCursorDisplayState state);
    /// `None` keeps the current colours.
    void SetDangerDisplay(AbilityCursorDangerDisplay dangerDisplay);
    /// How far a danger cursor has grown in, from 0 to 1. An aim cursor is always whole.
    float FadeInRatio() const;
    /// The seconds until a danger cursor is full.
    float DangerTimeLeft() const { return std::max(DangerDuration - _dangerCurrentTime, 0.f); }

    /// Absent where the cursor has nothing to colour.
    virtual std::optional<engine::Color> CurrentBackgroundColor() const = 0;
    virtual std::optional<engine::Color> CurrentOutlineColor() const = 0;
    virtual std::optional<engine::Color> CurrentFillColor() const = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// The owner. Without one the cursor stays where it was put.
    engine::Ref<IGameCharacterTargetProvider> GameCharacterTargetProvider;
    ActionAimMode AimMode{};
    bool UsesHighlight = true;
    HighlightingModeType HighlightingMode = HighlightingModeType::Uniform;
    engine::Ref<CharacterAreaHit> CharacterAreaHitHighlighter;
    bool HighlightFlying = true;
    /// Seconds from the start of the threat to the strike. Negative for an aim cursor.
    float DangerDuration = 0;

protected:
    virtual void SetCurrentBackgroundColor(engine::Color color) = 0;
    virtual void SetCurrentOutlineColor(engine::Color color) = 0;
    virtual void SetCurrentFillColor(engine::Color color) = 0;

    /// Sizes the shapes and the trigger volume.
    virtual void InitializeDimensions() = 0;
    /// Applies the state's colours and switches the trigger volume.
    virtual void UpdateDisplay() = 0;
    /// Sizes the fill by the ratio, and the main shape by the fade-in.
    virtual void UpdateDangerFill(float fillRatio) = 0;
    virtual void UpdateTransform();

    void OnEnable() override;
    void OnStart() override { Initialize(); }
    void OnAfterFrame() override;
    void OnDisable() override;

    /// How an aim cursor looks in one state.
    struct AimLook {
        engine::Color Fill, Outline;
        bool Highlights;
    };
    /// Absent in the state `Danger`.
    std::optional<AimLook> CurrentAimLook() const;
    /// Where the owner stands and aims. An owner without a source stands at its aim point.
    struct Aim {
        engine::Vec3 Source, Target;
    };
    std::optional<Aim> CurrentAim() const;

    bool IsDanger = false;
    std::vector<engine::Ref<GameCharacterFX>> EnteredCharacters;
    engine::Color DangerBackgroundColor = PhysicalDangerBackgroundColor;
    engine::Color DangerOutlineColor = PhysicalDangerOutlineColor;
    engine::Color DangerFillColor = PhysicalDangerFillColor;
    engine::Color DangerFlashColor = PhysicalDangerFlashColor;

private:
    /// Takes the sizes that the owner has set, once, before the cursor is first seen.
    void Initialize();
    void UpdateDangerDisplay();
    void FadeOut();
    GameCharacterFX* HighlightCandidate(engine::Collider& collider) const;
    /// A character that dies inside the cursor sends no exit.
    void ForgetTheDead();
    void UpdateHighlight();
    engine::Routine RefreshHighlight();

    bool _isInitialized = false;
    bool _skipNextUpdate = false;
    float _dangerCurrentTime = 0;
    bool _isFadingOut = false;
    float _startDisplayTime = -engine::Infinity;
    AbilityCursorDisplayState _displayState = AbilityCursorDisplayState::Available;
    engine::RoutineHandle _highlightRefresh;
};

}  // namespace game

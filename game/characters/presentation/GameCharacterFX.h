#pragma once

#include "engine/scene/Component.h"
#include "game/characters/presentation/FXPosition.h"
#include "game/ui/hud/ThreatState.h"
#include "toolkit/visuals/ColorBlender.h"

namespace engine {
class Animator;
class Material;
class PropertyBlock;
class Renderer;
}  // namespace engine

namespace game {

class GameCharacter;
class HitFX;
class ParticleSystemEmitter;
class ShardsExplosionFX;
class UIHealthBar;
class UIThreatMeter;
struct HitResult;
struct MaterialOverrideFX;
enum class GameCharacterTeam;

/// How long the visuals of a death last. `Automatic` goes by rank and size.
enum class DeathFXType { Automatic, Short, Medium, Long, Instant };

/// Turns a character's state into what the player sees, and tells other visuals where on the character to attach.
/// It stands on the model, a child of the character. Its one effect on play: a dead character returns to the pool when
/// its death visuals end.
class GameCharacterFX : public engine::Component {
public:
    static constexpr float BlinkInterval = 0.1f;
    static constexpr float FlightAnimationDuration = 0.25f;
    /// The gap between the model and its bar.
    static constexpr float UIMargin = 0.6f;

    static void Describe(engine::Type<GameCharacterFX>& type);
    GameCharacterFX();
    ~GameCharacterFX() override;

    /// The character's presentation, which is added when it has none. Null for no character.
    static GameCharacterFX* From(game::GameCharacter* character);
    static engine::Color GetSeethroughColor(GameCharacterTeam team);
    /// Shows the hit's number when it concerns the player.
    static void DisplayHitPopup(game::GameCharacter& target, const HitResult& hitResult, engine::Vec3 damagePosition,
                                game::GameCharacter* source);

    game::GameCharacter* GameCharacter() const;
    engine::Node& Transform() const { return GetNode(); }
    engine::Node& GameCharacterTransform() const;

    float Height() const { return _height; }
    float FXRadius() const { return _fxRadius; }
    float UIRadius() const { return _uiRadius; }
    engine::Node* HeadTransform() const { return _headTransform; }
    engine::Vec3 HeadTransformEulerCorrection() const { return _headTransformEulerCorrection; }
    float HeadMaxAngle() const { return _headMaxAngle; }
    /// Where an ability attaches what the character holds.
    engine::Node* ProjectilePositionTranform() const { return _projectilePositionTransform; }

    float ActualAltitude() const { return _altitudeFlight * _flightWeight + _modifierAltitude; }
    float CenterHeight() const { return ActualAltitude() + 0.5f * _height; }
    virtual engine::Vec3 Center() const;
    /// Where the bar floats. It does not follow jumps and lifts.
    float UIHeight() const { return _altitudeFlight * _flightWeight + _height + UIMargin; }
    engine::Vec3 HeadPosition() const;
    /// Without a head bone, `Head` is `Top`.
    engine::Vec3 GetPosition(FXPosition position) const;
    float GetHeight(FXPosition position) const;

    /// The sum of the heights that effects and movements add.
    float ModifierAltitude() const { return _modifierAltitude; }
    void SetModifierAltitude(float altitude) { _modifierAltitude = altitude; }
    /// Puts the model at `ModifierAltitude` at once.
    void ForceUpdateAltitude();
    /// These three count requests.
    int ModifierFlight() const { return _modifierFlight; }
    void SetModifierFlight(int count);
    int ModifierVisibilityBlink() const { return _modifierVisibilityBlink; }
    void SetModifierVisibilityBlink(int count);
    int ModifierThreatControl() const;
    void SetModifierThreatControl(int count);
    /// Adds or releases one request. A release with none left does nothing.
    void SetInvisible(bool invisible);

    /// The override is known by its address, so remove it before it goes. The highest priority, added last, shows.
    void AddMaterialOverride(const MaterialOverrideFX& materialOverride);
    void RemoveMaterialOverride(const MaterialOverrideFX& materialOverride);
    /// A duration of 0 or less means the curve's own length.
    void Flash(const engine::Curve& curve, engine::Color color, float duration = -1);
    void ClearFlash() { _overlayColorBlender.Reset(); }
    /// How strongly a cursor marks the character, from 0 to 1.
    float Highlighting() const { return _highlighting; }
    void SetHighlighting(float weight) { _highlighting = weight; }
    /// Only stored.
    std::optional<float> TargetAlphaOverride() const { return _targetAlphaOverride; }
    void SetTargetAlphaOverride(std::optional<float> alpha) { _targetAlphaOverride = alpha; }
    const engine::PropertyBlock& ToonProperties() const { return *_toonProperties; }

    /// Without a threat mark or a bar, these read as neutral and ignore writes.
    game::ThreatState ThreatState() const;
    void SetThreatState(game::ThreatState state);
    float ThreatValue() const;
    void SetThreatValue(float value);
    bool IsSelected() const;
    void SetIsSelected(bool selected);

    /// Gives the model materials of its own. Call it again after dressing the model. Does nothing outside a run.
    void InitializeMaterials();
    void ResetFX();
    void UnspawnCharacter();
    DeathFXType ActualDeathFXType() const;

private:
    struct Override {
        const MaterialOverrideFX* Source;
        int Priority;
        engine::Color Overlay, Rim;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void InitializeOnce();
    void InitializeHealthBar();

    void GameCharacterPostHit(game::GameCharacter& sender, const HitResult& hitResult, engine::Vec3 damagePosition,
                              game::GameCharacter* source);
    void GameCharacterPostKilled(game::GameCharacter& sender, engine::Vec3 damagePosition, game::GameCharacter* killer);
    void GameCharacterStateChanged();
    void GameCharacterStatsChanged();

    void UpdateTurning();
    void UpdateAltitude();
    void SetAltitudeOffset(float height);
    void UpdateFatigue();
    void StopFatigue();

    void ResetColors();
    void UpdateColors();
    engine::Color OverlayColor(bool seen, bool shown);
    void ApplyToonProperties();
    void UpdateBlink();
    void ShowToonRenderers(bool visible);
    void ShowEverything(bool visible);

    void CreateBarrier();
    void UpdateBarrierPosition();
    void UpdateBarrierVisibility();

    void ShowDamage(const HitResult& hitResult, engine::Vec3 damagePosition, game::GameCharacter* source);
    engine::Routine Die(float explosionAngle);
    engine::Routine Sparkle(int times, float pause);
    void SpawnSparkle();
    void SpawnShards(float angle);

    DeathFXType _deathFXType = DeathFXType::Automatic;
    engine::Ref<ShardsExplosionFX> _shardsExplosion;
    engine::Ref<engine::Node> _projectilePositionTransform;
    engine::Ref<engine::Node> _headTransform;
    engine::Vec3 _headTransformEulerCorrection;
    float _headMaxAngle = 60;
    float _height = 1;
    float _altitudeFlight = 0;
    float _fxRadius = 0.5f;
    float _uiRadius = 0.5f;
    engine::Color _shadowDetectionColor{0.043f, 0.122f, 0.184f, 1};
    engine::Color _seeThroughColorPlayer;
    engine::Color _seeThroughColorEnemy;

    bool _isInitialized = false;
    mutable engine::Ref<game::GameCharacter> _gameCharacter;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<UIThreatMeter> _uiThreatMeter;
    engine::Ref<UIHealthBar> _uiHealthBar;
    GameCharacterTeam _uiHealthBarType{};
    engine::Ref<ParticleSystemEmitter> _castParticleSystemEmitter;
    engine::Ref<engine::Node> _blobShadow;
    engine::Vec3 _originalScale{1};

    std::vector<engine::Ref<engine::Renderer>> _renderers, _toonRenderers;
    std::vector<std::unique_ptr<engine::Material>> _materials;
    std::unique_ptr<engine::PropertyBlock> _toonProperties;
    toolkit::ColorBlender _overlayColorBlender;
    std::vector<Override> _materialOverrides;
    engine::Color _previousOverlayColor, _previousRimColor, _baseRimColor = engine::Color::Clear;
    float _currentShadowDetectionColorLerp = 1;
    float _highlighting = 0;
    std::optional<float> _targetAlphaOverride;
    float _nextBlinkUpdateTime = 0;
    int _modifierVisibilityBlink = 0, _modifierInvisible = 0;

    int _modifierFlight = 0;
    bool _isUpdatingFlightWeight = false;
    float _flightWeight = 0, _modifierAltitude = 0, _currentAltitudeOffset = 0;
    float _smoothRotationVelocity = 0, _smoothAltitudeVelocity = 0;

    bool _previousIsSeenByPlayer = false;
    int _previousBP = 0;
    std::vector<engine::Ref<engine::Animator>> _barrierFXAnimators;
    engine::Ref<engine::Node> _barrierFXTransform;
    engine::Ref<HitFX> _fatigueFX;
    float _fatigueFXUpdateTimeLeft = 0;
};

}  // namespace game

/*
 * Controls how the character is drawn: its own material copies, its tint and rim, and whether its
 * renderers show at all. InitializeMaterials must run first, because it fills the two renderer
 * lists that the rest works through. Colors gather in one property block, _toonProperties:
 * ResetColors writes it in full, UpdateColors rewrites it only on a change, and
 * ApplyToonProperties copies it to the toon renderers. Invisibility and blinking both switch
 * renderers on and off, and invisibility wins while both are asked for.
 */
#include "game/characters/presentation/GameCharacterFX.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/GameCharacter.h"
#include "game/run/Game.h"
#include "game/run/GameSettings.h"
#include "game/ui/fx/GameFX.h"
#include "game/ui/fx/MaterialOverrideFX.h"
#include "toolkit/visuals/ShaderHash.h"

namespace game {

using namespace engine;

namespace ShaderHash = toolkit::ShaderHash;

namespace {

constexpr Color HighlightColor{1, 0.92157f, 0.01569f, 1};
constexpr float MinHighlighting = 0.001f, MinHighlightAlpha = 0.05f;
// In units of the 0-to-1 blend per second, so a full fade takes 0.1 seconds.
constexpr float StealthFadeSpeed = 10;

// The shader's name decides, and the match is case-sensitive. A material without a shader is not
// toon.
bool IsToon(const Material& material) {
    return material.GetShader() && material.GetShader()->Name().find("Toon") != std::string::npos;
}

}  // namespace

Color GameCharacterFX::GetSeethroughColor(GameCharacterTeam team) {
    return team == GameCharacterTeam::Enemy ? Color{0.15f, 0.05f, 0, 1} : Color{0, 0.15f, 0.3f, 1};
}

void GameCharacterFX::InitializeMaterials() {
    if (!Game::HasInstance()) return;
    const bool isLow = GameSettings::Instance().GraphicsQuality() == GameSettings::GraphicsQualityType::Low;
    // The renderers still draw with the last set of copies, so those live until the new ones are made.
    const std::vector<std::unique_ptr<Material>> previous = std::exchange(_materials, {});
    // One copy for each distinct source, so renderers that shared a material go on sharing one:
    // three renderers with the same material yield a single copy.
    std::map<const Material*, Material*> copies;
    _renderers.clear();
    _toonRenderers.clear();

    for (Renderer* renderer : GetComponentsInChildren<Renderer>(Search::All)) {
        _renderers.emplace_back(renderer);
        if (isLow && As<SpriteRenderer>(renderer)) {
            renderer->SetSharedMaterial(GameFX::Instance().SpritesDefaultMaterial());
            continue;
        }
        bool hasToon = false;
        std::vector<Material*> materials = renderer->SharedMaterials();
        for (Material*& material : materials) {
            if (!material) continue;
            // A first lookup inserts null, which marks a material not yet copied. The reference
            // has to be taken before the slot is overwritten, since the source's address is the
            // key.
            Material*& copy = copies[material];
            if (!copy) copy = _materials.emplace_back(material->Copy()).get();
            material = copy;
            // This test comes before the shader swap, so the model's own shader decides what
            // counts as toon.
            if (!IsToon(*material)) continue;
            if (isLow) material->SetShader(GameFX::Instance().ToonShader());
            // Each toon material overwrites this, so the last one visited gives the whole
            // character its resting rim color.
            _baseRimColor = material->GetColor(ShaderHash::RimColor);
            hasToon = true;
        }
        renderer->SetSharedMaterials(materials);
        if (hasToon) _toonRenderers.emplace_back(renderer);
    }
    // Later updates push colors only when they change, so newly listed renderers need the current
    // values now.
    if (_isInitialized) ApplyToonProperties();
}

void GameCharacterFX::AddMaterialOverride(const MaterialOverrideFX& added) {
    // Keeps the list in ascending priority, with equals in order of arrival, so back() is the one
    // to show. Adding priority 2 to 1, 2, 3 places it just before the 3. The colors are copied
    // here, so later changes to the source do not show.
    const auto place = std::ranges::upper_bound(_materialOverrides, added.Priority, {}, &Override::Priority);
    _materialOverrides.insert(place, {&added, added.Priority, added.Overlay, added.Rim});
}

void GameCharacterFX::RemoveMaterialOverride(const MaterialOverrideFX& removed) {
    // Takes out one entry for each call, so a source that was added twice must be removed twice.
    // An unknown source is ignored.
    const auto place = std::ranges::find(_materialOverrides, &removed, &Override::Source);
    if (place != _materialOverrides.end()) _materialOverrides.erase(place);
}

void GameCharacterFX::Flash(const Curve& curve, Color color, float duration) {
    _overlayColorBlender.Add(curve, color, duration);
}

// Jumps straight to the resting look instead of fading, and writes every color without comparing,
// so that the remembered colors match the block afterwards. The see-through color is set here and
// not in UpdateColors, so a change of team shows after the next reset. Material overrides stay in
// the list.
void GameCharacterFX::ResetColors() {
    ClearFlash();
    const bool isEnemy = _gameCharacter->Stats().Team == GameCharacterTeam::Enemy;
    _currentShadowDetectionColorLerp = _previousIsSeenByPlayer ? 1 : 0;
    _previousOverlayColor = Lerp(_shadowDetectionColor, Color::Clear, _currentShadowDetectionColorLerp);
    _previousRimColor = _baseRimColor;
    _toonProperties->SetColor(ShaderHash::OverlayColor, _previousOverlayColor);
    _toonProperties->SetColor(ShaderHash::RimColor, _previousRimColor);
    _toonProperties->SetColor(ShaderHash::SeeThroughColor, isEnemy ? _seeThroughColorEnemy : _seeThroughColorPlayer);
    ApplyToonProperties();
}

void GameCharacterFX::UpdateColors() {
    const bool seen = _gameCharacter->IsSeenByPlayer();
    // A dying character keeps its flashes and override tint even when the player cannot see it.
    // Its rim still needs real sight.
    const bool shown = seen || _gameCharacter->State() == GameCharacterState::Dying;
    const float goal = shown || !_gameCharacter->IsHostileToPlayer() ? 1 : 0;
    // The blend is 1 for no shadow tint and 0 for the full one, which only unseen hostile
    // characters approach. At 0.02 seconds a frame it moves by 0.2, so the tint is complete after
    // five frames.
    _currentShadowDetectionColorLerp =
        MoveTowards(_currentShadowDetectionColorLerp, goal, StealthFadeSpeed * Time::Delta());

    const Color overlay = OverlayColor(seen, shown);
    const Color rim = !seen ? Color::Clear : _materialOverrides.empty() ? _baseRimColor : _materialOverrides.back().Rim;
    // Spares the renderers a write on frames where nothing changed.
    if (overlay == _previousOverlayColor && rim == _previousRimColor) return;
    _toonProperties->SetColor(ShaderHash::OverlayColor, _previousOverlayColor = overlay);
    _toonProperties->SetColor(ShaderHash::RimColor, _previousRimColor = rim);
    ApplyToonProperties();
}

// A highlight replaces flashes, overrides and shadow tint alike. At a weight of 0.5 its alpha is
// 0.525, halfway between 0.05 and 1. Otherwise the layers are added up, and only the alpha is
// capped: 0.8 plus 0.5 ends as 1.
Color GameCharacterFX::OverlayColor(bool seen, bool shown) {
    if (seen && _highlighting > MinHighlighting)
        return HighlightColor.WithAlpha(Lerp(MinHighlightAlpha, 1, _highlighting));
    Color overlay = shown ? _overlayColorBlender.GetColor(Color::Clear) : Color::Clear;
    if (shown && !_materialOverrides.empty()) overlay = overlay + _materialOverrides.back().Overlay;
    overlay = overlay + Lerp(_shadowDetectionColor, Color::Clear, _currentShadowDetectionColorLerp);
    return overlay.WithAlpha(std::min(overlay.a, 1.f));
}

void GameCharacterFX::ApplyToonProperties() {
    for (Renderer* renderer : _toonRenderers) {
        if (!renderer) continue;
        // Entry by entry, so that a renderer keeps the properties that its template gave it.
        for (const PropertyBlock::Entry& entry : _toonProperties->Entries()) {
            renderer->Properties().SetVector(entry.Id, entry.Numbers);
        }
    }
}

void GameCharacterFX::SetInvisible(bool invisible) {
    if (invisible) {
        // Only the first request hides and only the last release shows, so overlapping effects do
        // not reveal the character early.
        if (_modifierInvisible++ == 0) ShowEverything(false);
    } else if (_modifierInvisible > 0 && --_modifierInvisible == 0) {
        ShowEverything(true);
        // The blink timer stands still while invisible. Restarting it gives a blinking character
        // one full interval in view before it hides again.
        _nextBlinkUpdateTime = BlinkInterval;
    }
}

void GameCharacterFX::SetModifierVisibilityBlink(int count) {
    const bool wasBlinking = std::exchange(_modifierVisibilityBlink, count) != 0;
    // Only the step between zero and non-zero matters; going from 1 to 2 requests changes nothing.
    if (wasBlinking == (count != 0)) return;
    if (wasBlinking) {
        if (_animator) _animator->CullingMode = Animator::CullingModeType::CullUpdateTransforms;
        // Blinking may stop in a hidden moment, so the renderers are set outright, and stay hidden
        // if invisibility is still requested.
        ShowToonRenderers(_modifierInvisible == 0);
        return;
    }
    _nextBlinkUpdateTime = 0;
    // Head tracking works from the animated pose, which must not freeze in the hidden moments.
    if (_animator && _headTransform) _animator->CullingMode = Animator::CullingModeType::AlwaysAnimate;
}

void GameCharacterFX::UpdateBlink() {
    // The timer is the last condition, so it runs down only while blinking is active and the
    // character is not invisible.
    if (_modifierVisibilityBlink == 0 || _modifierInvisible > 0 || (_nextBlinkUpdateTime -= Time::Delta()) > 0) return;
    // Adding rather than assigning carries the overshoot along: a timer at -0.02 becomes 0.08,
    // which keeps the average rhythm at 0.1 seconds.
    _nextBlinkUpdateTime += BlinkInterval;
    std::erase(_toonRenderers, nullptr);
    // The first renderer's state decides for all, which keeps them in step. Destroyed ones are
    // erased above so that front() is valid.
    if (!_toonRenderers.empty()) ShowToonRenderers(!_toonRenderers.front()->IsEnabled());
}

void GameCharacterFX::ShowToonRenderers(bool visible) {
    for (Renderer* renderer : _toonRenderers) {
        if (renderer) renderer->SetEnabled(visible);
    }
}

// Goes further than blinking, which leaves the other renderers and the blob shadow in view.
void GameCharacterFX::ShowEverything(bool visible) {
    for (Renderer* renderer : _renderers) {
        if (renderer) renderer->SetEnabled(visible);
    }
    if (_blobShadow) _blobShadow->SetActive(visible);
}

}  // namespace game

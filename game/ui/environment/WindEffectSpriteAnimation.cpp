/*
 * Draws a plant's twist as one picture of a sheet and cross-fades when the picture changes. Each
 * frame `Bend` moves the twist, the curve turns it into an index, and a renderer that has faded
 * out takes the new picture at full opacity. The former top renderer then fades, and while no
 * renderer is free the change waits for a later frame.
 */
#include "game/ui/environment/WindEffectSpriteAnimation.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/textures/Sprite.h"

namespace game {

using namespace engine;

namespace {

/// A picture that is no longer on top starts to fade from here.
constexpr float FadingAlpha = 0.5f;
constexpr float GoneAlpha = 0.01f;

}  // namespace

void WindEffectSpriteAnimation::Describe(Type<WindEffectSpriteAnimation>& type) {
    type.Base<WindEffectSprite>();
    type.Field("_spriteSheet", &WindEffectSpriteAnimation::_spriteSheet).Required();
    type.Field("_renderers", &WindEffectSpriteAnimation::_renderers).Required();
    type.Field("_fadeSpeed", &WindEffectSpriteAnimation::_fadeSpeed).Above(0);
    type.Field("_spriteDensityCurve", &WindEffectSpriteAnimation::_spriteDensityCurve);
}

void WindEffectSpriteAnimation::Validate(Reader& reader) const {
    if (_renderers.size() < 2) reader.Error("list 2 or more _renderers, to fade between");
}

Color WindEffectSpriteAnimation::Color() const {
    return _renderers.front()->GetColor();
}

void WindEffectSpriteAnimation::SetColor(engine::Color color) {
    for (SpriteRenderer* renderer : _renderers) renderer->SetColor(color.WithAlpha(renderer->GetColor().a));
}

void WindEffectSpriteAnimation::OnCreate() {
    _randomFlip = Plant(*_renderers.front());
    for (SpriteRenderer* renderer : _renderers) renderer->FlipX = _randomFlip;
}

void WindEffectSpriteAnimation::OnFrame() {
    Bend();
    const int count = static_cast<int>(_spriteSheet.size());
    // A mirrored picture leans the other way, so the twist is negated to keep the plant leaning
    // with the wind.
    const float place = _spriteDensityCurve.Evaluate(_randomFlip ? -_twist : _twist);
    // With the default curve and 10 pictures, twist 0 gives 0.5 and index 5. Twist 1 gives 10, one
    // past the end, which the clamp brings back to 9.
    const int index = std::clamp(ToInt(place * static_cast<float>(count)), 0, count - 1);
    Sprite* sprite = _spriteSheet[static_cast<std::size_t>(index)];

    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        SpriteRenderer& renderer = *_renderers[i];
        // The upper limit makes a renderer that was at 1 drop to 0.5 at once. At the default speed
        // of 4 it loses 2 per second, so it is gone after about a quarter of a second.
        const float faded = Clamp(renderer.GetColor().a - Time::Delta() * _fadeSpeed * FadingAlpha, 0, FadingAlpha);
        if (faded < GoneAlpha && index != _topSpriteIndex) {
            renderer.SetSprite(sprite);
            renderer.SetAlpha(1);
            _topRendererIndex = i;
            // From here on the index matches, so no later renderer in this loop takes the same
            // picture.
            _topSpriteIndex = index;
        } else if (i != _topRendererIndex) {
            renderer.SetAlpha(faded);
        }
    }
    _renderers.front()->SetSprite(sprite);
}

}  // namespace game

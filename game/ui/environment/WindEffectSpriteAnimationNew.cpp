/*
 * Leaves the drawing of the bend to the shader and sends it one number per frame. `OnCreate`
 * settles the mirroring and the starting colour, and `OnFrame` moves the twist and writes it
 * scaled down. Colour lives in the renderer's properties, not in a field.
 */
#include "game/ui/environment/WindEffectSpriteAnimationNew.h"

#include "engine/render/Renderer.h"

namespace game {

using namespace engine;

namespace {

const PropertyId ColorId{"_Color"}, FlipId{"_Flip"}, BendingId{"_Bending"};
constexpr float BendingPerTwist = 0.2f;

}  // namespace

void WindEffectSpriteAnimationNew::Describe(Type<WindEffectSpriteAnimationNew>& type) {
    type.Base<WindEffectSprite>();
    type.Field("_renderer", &WindEffectSpriteAnimationNew::_renderer).Required();
}

Color WindEffectSpriteAnimationNew::Color() const {
    return _renderer->Properties().GetColor(ColorId);
}

void WindEffectSpriteAnimationNew::SetColor(engine::Color color) {
    _renderer->Properties().SetColor(ColorId, color.WithAlpha(Color().a));
}

float WindEffectSpriteAnimationNew::Bending() const {
    // A twist of 0.5 gives -0.1 for a plant that is not mirrored and 0.1 for a mirrored one, while
    // the shader gets 0.1 for both.
    return -_randomFlipX * _twist * BendingPerTwist;
}

void WindEffectSpriteAnimationNew::OnCreate() {
    _randomFlipX = Plant(*_renderer) ? -1 : 1;
    // `SetColor` reads the opacity back from this property, so it needs a value from the start.
    _renderer->Properties().SetColor(ColorId, Color::White);
    _renderer->Properties().SetVector(FlipId, {_randomFlipX, 1, 0, 0});
}

void WindEffectSpriteAnimationNew::OnFrame() {
    Bend();
    _renderer->Properties().SetFloat(BendingId, _twist * BendingPerTwist);
}

}  // namespace game

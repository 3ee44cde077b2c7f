/*
 * Looks up its target once, at creation, and colours it with the gradient at each phase that
 * OverTime passes to Apply. A sprite wins over a graphic if the node has both; with neither, the
 * component destroys itself.
 */
#include "toolkit/visuals/ColorOverTime.h"

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/SpriteRenderer.h"

namespace toolkit {

using namespace engine;

void ColorOverTime::Describe(Type<ColorOverTime>& type) {
    type.Base<OverTime>();
    type.Field("Gradient", &ColorOverTime::Gradient);
}

void ColorOverTime::OnCreate() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
    _graphic = GetComponent<Graphic>();
    if (!_spriteRenderer && !_graphic) Destroy();
}

void ColorOverTime::Apply(float phase) {
    if (_spriteRenderer) {
        _spriteRenderer->SetColor(Gradient.Evaluate(phase));
    } else if (_graphic) {
        _graphic->SetColor(Gradient.Evaluate(phase));
    }
}

}  // namespace toolkit

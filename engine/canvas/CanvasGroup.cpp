/*
 * Exposes the group's three fields and two of its setters by name; alpha is declared within the
 * range that SetAlpha clamps to.
 */
#include "engine/canvas/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha).Between(0, 1);
    type.Field("interactable", &CanvasGroup::_interactable);
    type.Field("touchable", &CanvasGroup::_touchable);
    type.Method("SetAlpha", &CanvasGroup::SetAlpha);
    type.Method("SetTouchable", &CanvasGroup::SetTouchable);
}

}  // namespace engine

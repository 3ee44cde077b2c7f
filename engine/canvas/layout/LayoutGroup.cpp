/*
 * Decides which children take part in a layout, so that groups measure and arrange the same set.
 */
#include "engine/canvas/layout/LayoutGroup.h"

namespace engine {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::_padding);
    type.Field("align", &LayoutGroup::_align);
}

RectTransform* LayoutGroup::Member(const Node& child) {
    if (!child.IsActiveSelf()) return nullptr;
    const auto* element = child.GetComponent<LayoutElement>();
    // A child without a RectTransform also gives null, and callers skip it without using up a
    // place.
    return element && element->Ignore ? nullptr : child.GetComponent<RectTransform>();
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignore", &LayoutElement::Ignore);
    type.Field("weight", &LayoutElement::Weight).Above(0);
}

}  // namespace engine

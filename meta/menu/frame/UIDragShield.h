#pragma once

#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/scene/Component.h"

namespace meta {

/// Takes the drags that nothing below it wants, so that a swipe on a page's popup does not turn the page.
class UIDragShield : public engine::Component, public engine::IDragHandler {
    void OnDrag(const engine::PointerEvent&) override {}
};

}  // namespace meta

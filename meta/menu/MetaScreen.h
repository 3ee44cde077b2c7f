#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Component.h"

namespace meta {

/// One of the menu's five pages. All are active while the menu is; only the one in view is drawn.
class MetaScreen : public engine::Component {
public:
    static void Describe(engine::Type<MetaScreen>& type) { type.Requires<engine::CanvasGroup>(); }

    /// Either may come twice in a row, and before the page's own creation hook.
    virtual void OnDisplay() { GetComponent<engine::CanvasGroup>()->SetAlpha(1); }
    virtual void OnHidden() { GetComponent<engine::CanvasGroup>()->SetAlpha(0); }
};

}  // namespace meta

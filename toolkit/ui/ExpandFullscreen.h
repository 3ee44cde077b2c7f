#pragma once

#include "engine/canvas/RectTransform.h"
#include "toolkit/ui/UIUtils.h"

namespace toolkit {

/// Stretches its rectangle over the root canvas, once, when it starts.
class ExpandFullscreen : public engine::RectComponent {
public:
    static void Describe(engine::Type<ExpandFullscreen>& type) { type.Method("Expand", &ExpandFullscreen::Expand); }

    void Expand() { UIUtils::StretchOverRootCanvas(Transform()); }

private:
    void OnStart() override { Expand(); }
};

}  // namespace toolkit

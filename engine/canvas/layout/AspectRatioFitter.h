#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

enum class AspectMode { FitInParent, CoverParent, WidthDecides, HeightDecides };

/// Keeps its rectangle at one ratio of width to height.
class AspectRatioFitter final : public RectComponent {
public:
    static void Describe(Type<AspectRatioFitter>& type);

    void Fit();

private:
    AspectMode _mode = AspectMode::FitInParent;
    float _ratio = 1;
};

}  // namespace engine

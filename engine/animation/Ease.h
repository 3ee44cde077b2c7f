#pragma once

namespace engine {

/// How a value travels between two ends. `Step` holds the first and jumps at the last moment.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Maps progress in [0, 1] to the share of the way covered, which some eases take beyond that range.
float Eased(Ease ease, float progress);

}  // namespace engine

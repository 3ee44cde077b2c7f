#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace meta {

class MetaChapterProgressStep;

/// One chapter's page in the progress popup: a track with a step every ten rooms.
class MetaChapterProgress : public engine::Component {
public:
    static constexpr engine::Color ActiveColor{1, 189 / 255.f, 0, 1};
    static constexpr engine::Color InactiveColor{22 / 255.f, 22 / 255.f, 38 / 255.f, 1};

    static void Describe(engine::Type<MetaChapterProgress>& type);

    /// As of the last refresh.
    bool HasClaimableReward() const { return _hasClaimableReward; }
    void Setup(int chapterIndex);
    void Refresh();

private:
    void OnEnable() override { Refresh(); }

    engine::Ref<engine::Slider> _progressSlider;
    engine::Ref<engine::Image> _nextChapterProgress;
    engine::Ref<MetaChapterProgressStep> _progressStepTemplate;

    int _chapterIndex = -1;
    std::vector<engine::Ref<MetaChapterProgressStep>> _rewardSteps;
    bool _hasClaimableReward = false;
};

}  // namespace meta

#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace meta {

class Reward;

/// A step on a chapter's track, with its reward. Once it is reached, each part of the reward is claimed by a tap.
class MetaChapterProgressStep : public engine::Component {
public:
    static void Describe(engine::Type<MetaChapterProgressStep>& type);
    void Validate(engine::Reader& reader) const override;

    /// As of the last refresh.
    bool HasClaimableReward() const { return _hasClaimableReward; }
    /// `stepNumber` is the room at which the step lies.
    void Setup(int chapterIndex, int stepNumber, int stepIndex);
    void Refresh();

private:
    void RefreshClaimable(int chapterProgress);
    void Claim(int part);

    std::vector<engine::Ref<engine::Image>> _images;
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Node> _rewardContainer;
    /// Copied for each part, whose thumbnail becomes the copy's second child.
    engine::Ref<engine::Animator> _rewardTemplateAnimator;

    std::vector<engine::Ref<engine::Button>> _rewardsButtons;
    std::vector<engine::Ref<engine::Animator>> _rewardsAnimators;
    /// In the catalogue, which outlives the menu.
    const Reward* _chapterReward = nullptr;
    int _chapterIndex = -1, _stepNumber = -1, _stepIndex = -1;
    bool _hasClaimableReward = false;
};

}  // namespace meta

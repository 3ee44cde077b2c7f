#pragma once

#include "engine/animation/Animator.h"

namespace engine {
class Animation;
class Label;
}  // namespace engine

namespace meta {

class DailyReward;

/// One day's card in the login calendar: its rewards, each with a tick once claimed.
class UIDailyReward : public engine::Component {
public:
    static constexpr int IDClaim = engine::StringToHash("Claim");

    static void Describe(engine::Type<UIDailyReward>& type);
    void Validate(engine::Reader& reader) const override;

    /// Null when the catalogue has no such day.
    const meta::DailyReward* DailyReward() const;
    void SetIsClaimed(bool isClaimed) { _claimed->SetActive(isClaimed); }
    void SetIsToday(bool isToday);

    /// Once, after `Day` is set.
    void Initialize();
    /// Gives the day's rewards and ticks them off.
    void Claim();

    /// From 0.
    int Day = 0;

private:
    void AddChecks();
    /// Finished, or frozen at their start.
    void SetChecks(bool active);
    engine::Routine PlayChecks();

    engine::Ref<engine::Node> _itemContainer;
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Node> _claimed, _today;
    engine::Ref<engine::Animation> _dayAnimation;
    engine::Ref<engine::Animator> _rewardAnimatorTemplate;

    std::vector<engine::Ref<engine::Animator>> _animationChecks;
};

}  // namespace meta

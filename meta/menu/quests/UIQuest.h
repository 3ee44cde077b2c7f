/*
 * Declares the component that shows one quest and follows its status while enabled, with Listen
 * and StopListening keeping it to a single subscription.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Label;
}  // namespace engine

namespace meta {

class Quest;

/// A quest's row: what it asks, what it pays, and one button that goes there or claims.
class UIQuest : public engine::Component {
public:
    static void Describe(engine::Type<UIQuest>& type);

    // Null until SetQuest has been given a quest. The method's name hides the type inside the
    // class, hence meta::Quest wherever the type is meant.
    meta::Quest* Quest() const { return _quest; }
    void SetQuest(meta::Quest* quest);
    engine::Node& RewardContainer() const { return *_rewardContainer; }

    // This and RefreshRewards read the quest unchecked, so set one first.
    void Refresh();
    void RefreshRewards();

private:
    void OnCreate() override;
    void OnEnable() override;
    // Changes missed while disabled are made up for by the Refresh in OnEnable.
    void OnDisable() override { StopListening(); }
    void Validate(engine::Reader& reader) const override;
    void Listen();
    void StopListening();
    void QuestStatusChanged() { Refresh(); }
    void OnClick();

    engine::Ref<engine::Label> _title, _buttonText;
    engine::Ref<engine::Node> _rewardContainer;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Node> _buttonBackgroundNormal, _buttonBackgroundClaim, _buttonDisabled;
    engine::Ref<engine::AudioClip> _goSound, _claimSound;
    engine::Ref<engine::AudioSource> _source;

    engine::Ref<meta::Quest> _quest;
};

}  // namespace meta

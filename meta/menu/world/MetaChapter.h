#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/Reward.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {
class GameChapter;
}

namespace meta {

/// A chapter's card on the world page: its name, the progress in it, its lock, and the reward of each ten rooms.
class MetaChapter : public engine::Component {
public:
    static constexpr int RoomsPerStep = 10;

    static void Describe(engine::Type<MetaChapter>& type);
    void Validate(engine::Reader& reader) const override;

    game::GameChapter& Chapter() const { return *_gameChapter; }
    const std::vector<Reward>& Rewards() const { return _rewards; }

    void Setup();
    void Refresh();

private:
    void OnEnable() override { Refresh(); }

    engine::Ref<game::GameChapter> _gameChapter;
    engine::Ref<engine::Animator> _animator;
    std::vector<Reward> _rewards;
    engine::Ref<engine::Label> _nameText, _progressText;

    int _chapterIndex = -1;
    bool _isLocked = false;
    bool _firstRefresh = false;
};

}  // namespace meta

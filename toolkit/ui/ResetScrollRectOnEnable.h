#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ScrollView;
}

namespace toolkit {

/// Whenever it is enabled, puts the scroll view of its node back to where that settled when it was first shown.
class ResetScrollRectOnEnable : public engine::Component {
public:
    static void Describe(engine::Type<ResetScrollRectOnEnable>& type);

private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(Reset()); }

    engine::Routine Reset();

    engine::Ref<engine::ScrollView> _scrollRect;
    std::optional<engine::Vec2> _defaultScrollPosition;
};

}  // namespace toolkit

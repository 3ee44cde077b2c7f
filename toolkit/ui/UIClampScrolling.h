#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ScrollView;
}

namespace toolkit {

/// Keeps the scroll view of its node from being pulled past the chosen edges.
class UIClampScrolling : public engine::Component {
public:
    /// Flags.
    enum class Side { None = 0, Top = 2, Bottom = 4, Left = 8, Right = 16, All = 30 };

    static void Describe(engine::Type<UIClampScrolling>& type);

    Side Clamp() const { return _clamp; }
    void SetClamp(Side clamp) { _clamp = clamp; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnScrolled();
    bool Clamps(Side side) const { return (static_cast<int>(_clamp) & static_cast<int>(side)) != 0; }

    Side _clamp = Side::None;

    engine::Ref<engine::ScrollView> _scrollRect;
};

}  // namespace toolkit

#pragma once

#include "engine/canvas/controls/Pager.h"

namespace meta {

/// Sets the pages of the pager beside it a fixed distance apart, however wide the pager is.
class HorizontalScrollSnapFix : public engine::RectComponent {
public:
    static constexpr float ReferencePageWidth = 1440;

    static void Describe(engine::Type<HorizontalScrollSnapFix>& type) { type.Requires<engine::Pager>(); }

    void Fix() {
        auto& pager = *GetComponent<engine::Pager>();
        pager.SetPageStep(ReferencePageWidth / std::max(Transform().Size().x, 1.f));
        pager.SetEnabled(false);
        pager.SetEnabled(true);
    }

private:
    /// Unbound, since the first launch switches the menu off in its first frame.
    void OnStart() override { engine::Routines::StartUnbound(*this, FixAfterLayout()); }
    engine::Routine FixAfterLayout() {
        co_await engine::EndOfFrame();
        Fix();
    }
};

}  // namespace meta

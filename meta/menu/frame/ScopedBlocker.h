#pragma once

#include "toolkit/ui/UIUtils.h"

namespace meta {

/// An input blocker that a routine keeps among its locals, so that it also goes when the routine is cut short.
class ScopedBlocker {
public:
    explicit ScopedBlocker(const engine::Component& target) : _blocker(toolkit::UIUtils::CreateBlocker(target)) {}
    /// With a button over all of it, whose click removes the blocker.
    ScopedBlocker(const engine::Component& target, engine::Button*& button)
        : _blocker(toolkit::UIUtils::CreateBlocker(target, button)) {}
    ScopedBlocker(const ScopedBlocker&) = delete;
    ScopedBlocker& operator=(const ScopedBlocker&) = delete;
    ~ScopedBlocker() {
        if (_blocker) _blocker->Destroy();
    }

    /// Swallows every touch for so many game seconds.
    static engine::Routine Hold(engine::Ref<engine::Component> target, float seconds) {
        const ScopedBlocker blocker(*target);
        co_await engine::Seconds(seconds);
    }

private:
    engine::Ref<engine::Node> _blocker;
};

}  // namespace meta

/*
 * Reports wait in a queue until BeginFrame turns them into the list that Touches shows. It drops
 * the fingers that are over, resets the others, then applies the queue in order. What comes too
 * early for its finger stays queued.
 */
#include "engine/host/Input.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

std::vector<Touch> touches;
/// What the host has reported and no frame has shown yet.
std::vector<Touch> reports;

bool IsOver(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

/// False when the finger has begun or ended in this frame, so that the report must wait for the next.
bool Apply(const Touch& report) {
    const auto touch = std::ranges::find(touches, report.FingerId, &Touch::FingerId);
    if (touch == touches.end()) {
        if (report.Phase == TouchPhase::Began) touches.push_back(report);
        return true;
    }
    // A press and a release between two frames show as Began now and Ended in the next.
    if (touch->Phase == TouchPhase::Began || IsOver(*touch)) return false;
    if (report.Phase == TouchPhase::Canceled) {
        touch->Phase = TouchPhase::Canceled;
    } else if (report.Phase == TouchPhase::Ended || report.Position != touch->Position) {
        touch->Phase = report.Phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
        // Moves within a frame add up: from 10 to 14 to 20 gives 4 + 6 = 10.
        touch->Delta += report.Position - touch->Position;
        touch->Position = report.Position;
    }
    return true;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return touches;
}

void Input::Press(int fingerId, Vec2 position) {
    reports.push_back({fingerId, TouchPhase::Began, position});
}

void Input::Move(int fingerId, Vec2 position) {
    reports.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::Release(int fingerId, Vec2 position) {
    reports.push_back({fingerId, TouchPhase::Ended, position});
}

void Input::CancelAll() {
    // Presses not yet shown are dropped as well.
    reports.clear();
    for (const Touch& touch : touches) reports.push_back({touch.FingerId, TouchPhase::Canceled});
}

void Input::BeginFrame() {
    // Must precede the loop, which would turn Ended into Stationary and keep the finger down.
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
    }
    std::erase_if(reports, Apply);
}

}  // namespace engine

/*
 * Turns the time since enabling into a phase and hands it to the subclass's Apply once a frame.
 */
#include "toolkit/visuals/OverTime.h"

namespace toolkit {

using namespace engine;

void OverTime::Describe(Type<OverTime>& type) {
    type.Field("Duration", &OverTime::Duration).Above(0);
    type.Field("Loop", &OverTime::Loop);
}

void OverTime::OnEnable() {
    _startTime = Time::Now();
}

void OverTime::OnFrame() {
    if (const float elapsed = Time::Now() - _startTime; elapsed > Duration) {
        if (Loop) {
            // Skips whole rounds and keeps the remainder: with a duration of 5 and 12 seconds
            // elapsed, the start moves on by 10 and the phase is 0.4.
            _startTime += Duration * std::floor(elapsed / Duration);
        } else {
            // Apply still runs below in this last frame, with a phase just above 1, so the
            // subclass gets to show its end state.
            SetEnabled(false);
        }
    }
    Apply((Time::Now() - _startTime) / Duration);
}

}  // namespace toolkit

#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace engine {

namespace {

/// After a stall the game slows down for a frame instead of jumping.
constexpr double LongestFrame = 0.1;

/// The calendar of a replayed run; none while it follows the system's clock.
std::optional<double> detachedCalendar;

}  // namespace

void Time::SetScale(float scale) {
    _scale = scale > 0 ? scale : 0;
}
void Time::SetFixedStep(float seconds) {
    _fixedStep = std::max(0.001f, seconds);
}

double Time::Calendar() {
    if (detachedCalendar) return *detachedCalendar;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Time::SetCalendar(double timestamp) {
    detachedCalendar = timestamp;
}

int Time::LocalOffset(double timestamp) {
    if (detachedCalendar || !(std::abs(timestamp) < 1e12)) return 0;
    const auto moment = static_cast<std::time_t>(timestamp);
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Time::BeginFrame(double realSeconds) {
    if (detachedCalendar) *detachedCalendar += realSeconds;
    realSeconds = std::clamp(realSeconds, 0.0, LongestFrame);
    ++_frameCount;
    _realTime += realSeconds;
    _time += realSeconds * _scale;
    _realDelta = static_cast<float>(realSeconds);
    _delta = static_cast<float>(realSeconds * _scale);
}

bool Time::NextPhysicsStep() {
    _inStep = _stepTime + _fixedStep <= _time + 1e-7;
    if (_inStep) _stepTime += _fixedStep;
    return _inStep;
}

}  // namespace engine

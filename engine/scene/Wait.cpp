/*
 * Builds the waits that routines hand to the scheduler; a duration becomes an absolute deadline at
 * the moment of the call.
 */
#include "engine/scene/Wait.h"

#include "engine/core/Time.h"

namespace engine {

Wait NextFrame() {
    return {};
}

Wait Seconds(float seconds) {
    // NaN fails the comparison too and takes one turn.
    return seconds > 0 ? Wait{Wait::KindType::GameTime, Time::PreciseNow() + seconds} : NextFrame();
}

Wait RealSeconds(float seconds) {
    return seconds > 0 ? Wait{Wait::KindType::RealTime, Time::PreciseRealNow() + seconds} : NextFrame();
}

Wait EndOfFrame() {
    return {Wait::KindType::EndOfFrame};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::KindType::Condition, 0, std::move(condition)};
}

}  // namespace engine

#pragma once

#include <chrono>

#include "engine/core/Time.h"

namespace toolkit::TimeUtils {

/// 1970-01-01 00:00:00 UTC.
inline constexpr std::chrono::sys_seconds Epoch{};

/// Seconds since the epoch, with fractions.
inline double CurrentTimestamp() {
    return engine::Time::Calendar();
}

}  // namespace toolkit::TimeUtils

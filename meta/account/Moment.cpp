#include "meta/account/Moment.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace meta {

using namespace std::chrono;

namespace {

sys_seconds ToTime(double timestamp) {
    return sys_seconds(floor<seconds>(duration<double>(timestamp)));
}
double ToTimestamp(sys_seconds time) {
    return static_cast<double>(time.time_since_epoch().count());
}

}  // namespace

double Moment::Clamped(double timestamp) {
    return std::clamp(timestamp, Earliest, Latest);
}

bool Moment::HasCome(double moment, double now) {
    return now >= moment && moment < Latest;
}

std::string Moment::Format(double timestamp) {
    const sys_days midnight = floor<days>(ToTime(timestamp));
    const year_month_day date = midnight;
    const hh_mm_ss clock(ToTime(timestamp) - midnight);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{date.month()}, unsigned{date.day()},
                       int{date.year()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<double> Moment::Parse(const std::string& text) {
    unsigned m = 0, d = 0, y = 0, h = 0, min = 0, s = 0;
    if (std::sscanf(text.c_str(), "%2u/%2u/%4u %2u:%2u:%2u", &m, &d, &y, &h, &min, &s) != 6) return {};
    const year_month_day date{year(static_cast<int>(y)), month(m), day(d)};
    if (!date.ok()) return {};
    const double timestamp = ToTimestamp(sys_days(date) + hours(h) + minutes(min) + seconds(s));
    return Format(timestamp) == text ? std::optional(timestamp) : std::nullopt;
}

double Moment::Midnight(double timestamp) {
    return ToTimestamp(floor<days>(ToTime(timestamp)));
}

double Moment::NextMidnight(double timestamp) {
    return ToTimestamp(floor<days>(ToTime(timestamp)) + days(1));
}

double Moment::StartOfMonth(double timestamp) {
    const year_month_day date = floor<days>(ToTime(timestamp));
    return ToTimestamp(sys_days(date.year() / date.month() / 1));
}

double Moment::StartOfNextMonth(double timestamp) {
    const year_month_day date = floor<days>(ToTime(timestamp));
    return ToTimestamp(sys_days((date.year() / date.month() + months(1)) / 1));
}

}  // namespace meta

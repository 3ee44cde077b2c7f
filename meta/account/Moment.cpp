/*
 * Converts between timestamps in seconds and the stored text, and finds the day and month
 * boundaries around a moment. The work is done on whole seconds in UTC with the chrono calendar
 * types, so time zones and daylight saving play no part. Format and Parse mirror each other: Parse
 * accepts a text just when Format would write the same one back.
 */
#include "meta/account/Moment.h"

#include <algorithm>
#include <chrono>

namespace meta {

using namespace std::chrono;

namespace {

sys_seconds ToTime(double timestamp) {
    // Floor rather than truncation, so that moments before 1970 round to the earlier second too:
    // -0.5 becomes -1, not 0.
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

// By hand rather than through a format or a scan: a record holds dozens of moments, and is written at every save.
std::string Moment::Format(double timestamp) {
    // Clamping keeps the year within 0 to 9999, which the four digits of `put` rely on: a negative
    // value would not give digits.
    const sys_seconds time = ToTime(Clamped(timestamp));
    const sys_days midnight = floor<days>(time);
    const year_month_day date = midnight;
    const hh_mm_ss clock(time - midnight);
    std::string text = "MM/dd/yyyy HH:mm:ss";
    const auto put = [&](std::size_t at, int width, long long value) {
        // Fills from the right and pads with zeros: 7 at width 2 writes '7', then '0' before it.
        for (int digit = width - 1; digit >= 0; --digit, value /= 10) {
            text[at + digit] = static_cast<char>('0' + value % 10);
        }
    };
    put(0, 2, unsigned{date.month()});
    put(3, 2, unsigned{date.day()});
    put(6, 4, int{date.year()});
    put(11, 2, clock.hours().count());
    put(14, 2, clock.minutes().count());
    put(17, 2, clock.seconds().count());
    return text;
}

std::optional<double> Moment::Parse(const std::string& text) {
    if (text.size() != std::string_view("MM/dd/yyyy HH:mm:ss").size()) return {};
    const auto get = [&](std::size_t at, int width) -> std::optional<int> {
        int value = 0;
        for (std::size_t digit = at; digit < at + width; ++digit) {
            if (text[digit] < '0' || text[digit] > '9') return {};
            value = value * 10 + (text[digit] - '0');
        }
        return value;
    };
    const auto m = get(0, 2), d = get(3, 2), y = get(6, 4), h = get(11, 2), min = get(14, 2), s = get(17, 2);
    if (!m || !d || !y || !h || !min || !s) return {};
    const year_month_day date{year(*y), month(*m), day(*d)};
    // Turns away dates such as 02/30 before they are converted to days.
    if (!date.ok()) return {};
    const double timestamp = ToTimestamp(sys_days(date) + hours(*h) + minutes(*min) + seconds(*s));
    // Writing it back catches what the digits alone let through, such as other separators, or an
    // hour of 24, which would come back as 00 on the next day.
    return Format(timestamp) == text ? std::optional(timestamp) : std::nullopt;
}

double Moment::Midnight(double timestamp) {
    return ToTimestamp(floor<days>(ToTime(timestamp)));
}

double Moment::NextMidnight(double timestamp) {
    // Strictly later than the given moment: a timestamp exactly at midnight gives the midnight one
    // day on. On the last day of 9999 the result lies just past Latest, so it has to be clamped
    // before it is stored.
    return ToTimestamp(floor<days>(ToTime(timestamp)) + days(1));
}

double Moment::StartOfMonth(double timestamp) {
    const year_month_day date = floor<days>(ToTime(timestamp));
    return ToTimestamp(sys_days(date.year() / date.month() / 1));
}

double Moment::StartOfNextMonth(double timestamp) {
    const year_month_day date = floor<days>(ToTime(timestamp));
    // Adding a month to a year and month carries over the year: December 2023 gives January 2024.
    // Starting from day 1 avoids dates like February 31.
    return ToTimestamp(sys_days((date.year() / date.month() + months(1)) / 1));
}

}  // namespace meta

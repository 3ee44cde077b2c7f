#pragma once

#include <optional>
#include <string>

/// Moments as seconds since 1970-01-01 UTC, and as the stored text "MM/dd/yyyy HH:mm:ss".
namespace meta::Moment {

/// The first and the last moment that the stored text can hold: the years 0000 to 9999.
inline constexpr double Earliest = -62167219200;
inline constexpr double Latest = 253402300799;

/// The nearest moment that the stored text can hold.
double Clamped(double timestamp);
/// Whether the clock has reached a moment. The latest never comes, as no moment after it could be stored.
bool HasCome(double moment, double now);

std::string Format(double timestamp);
/// Nothing for a text that `Format` would not write.
std::optional<double> Parse(const std::string& text);

double Midnight(double timestamp);
double NextMidnight(double timestamp);
double StartOfMonth(double timestamp);
double StartOfNextMonth(double timestamp);

}  // namespace meta::Moment

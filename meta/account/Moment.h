#pragma once

#include <optional>
#include <string>

/// Moments as seconds since 1970-01-01 UTC, and as the stored text "MM/dd/yyyy HH:mm:ss".
namespace meta::Moment {

std::string Format(double timestamp);
/// Nothing for a text that `Format` would not write.
std::optional<double> Parse(const std::string& text);

double NextMidnight(double timestamp);
double StartOfNextMonth(double timestamp);

}  // namespace meta::Moment

#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The names of classes and enumerators, taken from the compiler so that nobody lists them twice.
namespace engine {

struct Enumerator {
    std::string_view Name;
    int Number;
};

namespace detail {

/// The unqualified template argument at the end of a function's signature; empty for a number without a name.
constexpr std::string_view ArgumentName(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": ") + 1);
    return name.find(')') == name.npos ? name : std::string_view();
}

template <auto Constant>
constexpr std::string_view ConstantName() {
    return ArgumentName(__PRETTY_FUNCTION__);
}

/// Enumerators are found from -1 to 32, and at the powers of two up to 65536.
inline constexpr int CandidateCount = 45;
constexpr int Candidate(int index) {
    return index <= 33 ? index - 1 : 1 << (index - 28);
}

std::vector<Enumerator> KeepNamed(std::span<const Enumerator> candidates);

template <class Enum, int... Index>
std::vector<Enumerator> FindEnumerators(std::integer_sequence<int, Index...>) {
    static constexpr Enumerator candidates[] = {
        {ConstantName<static_cast<Enum>(Candidate(Index))>(), Candidate(Index)}...};
    return KeepNamed(candidates);
}

}  // namespace detail

/// Without namespace or enclosing class.
template <class T>
constexpr std::string_view TypeName() {
    return detail::ArgumentName(__PRETTY_FUNCTION__);
}

/// In order of value.
template <class Enum>
std::span<const Enumerator> EnumeratorsOf() {
    static const auto all = detail::FindEnumerators<Enum>(std::make_integer_sequence<int, detail::CandidateCount>());
    return all;
}

/// The enumerator's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    for (const Enumerator& enumerator : EnumeratorsOf<Enum>()) {
        if (enumerator.Number == static_cast<int>(value)) return std::string(enumerator.Name);
    }
    return std::to_string(static_cast<int>(value));
}

/// ASCII only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The remedy for a misspelt name: ` (did you mean "X"?)`, or a list of what is known when nothing is near.
std::string Suggest(std::string_view wrong, const std::vector<std::string>& known);

}  // namespace engine

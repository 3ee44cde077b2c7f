/*
 * Suggest lowers both spellings, ranks the known names by EditDistance, and either offers the
 * nearest or lists them all. The case helpers share Shift, and KeepNamed reduces the enumerator
 * candidates to those with a name.
 */
#include "engine/core/Names.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

std::string Shift(std::string_view text, char first, char last, int distance) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= first && letter <= last) letter = static_cast<char>(letter + distance);
    }
    return result;
}

// Counts the insertions, deletions and replacements that turn one text into the other, keeping a
// single row of the table.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        // Holds the value up and to the left, which the row is about to overwrite.
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t best = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != b[i - 1])});
            diagonal = std::exchange(row[i], best);
        }
    }
    return row.back();
}

}  // namespace

std::vector<Enumerator> detail::KeepNamed(std::span<const Enumerator> candidates) {
    std::vector<Enumerator> named(candidates.begin(), candidates.end());
    std::erase_if(named, [](const Enumerator& candidate) { return candidate.Name.empty(); });
    return named;
}

std::string ToLower(std::string_view text) {
    return Shift(text, 'A', 'Z', 'a' - 'A');
}
std::string ToUpper(std::string_view text) {
    return Shift(text, 'a', 'z', 'A' - 'a');
}

std::string Suggest(std::string_view wrong, const std::vector<std::string>& known) {
    constexpr std::size_t MostListed = 40;
    if (known.empty()) return "";

    const std::string wanted = ToLower(wrong);
    const auto distance = [&](const std::string& name) {
        const std::string lower = ToLower(name);
        const std::size_t edits = EditDistance(wanted, lower);
        // A wrong name of three letters or more found inside a known one counts as at most two
        // edits: "ant" in "GameAntQueen" costs 2, not 9.
        return wanted.size() > 2 && lower.find(wanted) != lower.npos ? std::min<std::size_t>(edits, 2) : edits;
    };
    const std::string& nearest = *std::ranges::min_element(known, {}, distance);
    // Longer names may differ more: 12 letters allow 4 edits. Beyond the listing limit the nearest
    // is offered however far it is.
    if (distance(nearest) <= 2 + wanted.size() / 6 || known.size() > MostListed) {
        return " (did you mean \"" + nearest + "\"?)";
    }

    std::string list;
    for (const std::string& name : known) list += (list.empty() ? "" : ", ") + name;
    return " (use one of: " + list + ")";
}

}  // namespace engine

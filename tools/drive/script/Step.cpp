/*
 * Reads script files into a flat list of steps and hands out the words of each. ReadFile puts the
 * steps of an included file where its include line stood, so the list is in running order. A
 * reader then takes words with Word, Number or Accept, which move one shared position that starts
 * past the command, and closes with End to catch leftovers.
 */
#include "tools/drive/script/Step.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace drive {

namespace {

constexpr int DeepestInclude = 8;

std::optional<float> ToNumber(std::string_view word) {
    if (word.starts_with('+')) word.remove_prefix(1);
    float number = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12px" is refused, and so are "inf" and "nan", which
    // std::from_chars accepts.
    return failure == std::errc() && end == word.data() + word.size() && std::isfinite(number) ? std::optional(number)
                                                                                               : std::nullopt;
}

}  // namespace

Step::Step(std::string place, std::string line) : _place(std::move(place)), _line(std::move(line)) {
    std::istringstream stream(_line);
    // "#" counts only where a word would begin, so a#b stays one word.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) _words.push_back(word);
}

std::vector<Step> Step::ReadFile(const std::filesystem::path& file) {
    std::vector<Step> steps;
    Read(file, 0, steps);
    return steps;
}

void Step::Read(const std::filesystem::path& file, int depth, std::vector<Step>& steps) {
    std::ifstream stream(file);
    if (!stream) throw Failure(file.string() + " cannot be read");
    // The first file has depth 0, so a ninth nested include throws, which ends a circle.
    if (depth > DeepestInclude) throw Failure(file.string() + " includes itself");
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        Step step(fmt::format("{}:{}", file.filename().string(), ++number), line);
        if (step.IsEmpty()) continue;
        if (step.Command() == "include") {
            // The path is relative to the including file.
            Read(file.parent_path() / step.Word(), depth + 1, steps);
        } else {
            steps.push_back(std::move(step));
        }
    }
}

bool Step::HasNumber() const {
    return !IsAtEnd() && ToNumber(_words[_next]);
}

std::string Step::Word() {
    if (IsAtEnd()) throw Failure("the line ends too soon");
    return _words[_next++];
}

float Step::Number() {
    const std::string word = Word();
    const std::optional<float> number = ToNumber(word);
    if (!number) throw Failure(fmt::format("\"{}\" is no number", word));
    return *number;
}

bool Step::Accept(std::string_view word) {
    if (IsAtEnd() || _words[_next] != word) return false;
    ++_next;
    return true;
}

void Step::End() const {
    if (!IsAtEnd())
        throw Failure(fmt::format("\"{}\" means nothing here; text with blanks goes in quotes", _words[_next]));
}

}  // namespace drive

#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace drive {

/// Ends a script: a step that is miswritten, or that did not come true.
class Failure : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// One line of a script, whose words are taken from the front. Taking what is not there throws a `Failure`.
class Step {
public:
    /// Blanks part words, double quotes join them, and "#" starts a comment.
    Step(std::string place, std::string line);

    /// The steps of a file, with those of the files that it includes.
    static std::vector<Step> ReadFile(const std::filesystem::path& file);

    /// File, line number and text.
    std::string Describe() const { return _place + ": " + _line; }
    bool IsEmpty() const { return _words.empty(); }
    const std::string& Command() const { return _words.front(); }

    bool IsAtEnd() const { return _next == _words.size(); }
    bool HasNumber() const;
    std::string Word();
    float Number();
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);
    /// Complains of words that are left over.
    void End() const;

private:
    static void Read(const std::filesystem::path& file, int depth, std::vector<Step>& steps);

    std::string _place, _line;
    std::vector<std::string> _words;
    std::size_t _next = 1;
};

}  // namespace drive

#include "engine/render/materials/Shader.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/render/device/Programs.h"
#include "engine/render/materials/RenderState.h"

namespace engine {
namespace {

// The file itself is at depth 0, so a chain of eight includes passes and a ninth throws.
constexpr int MaxIncludeDepth = 8;

// Stops at a comment or after four words; parts not given stay zero. "2 // wide" gives (2, 0, 0,
// 0), and "One" gives 1 in x.
Vec4 ReadDefault(std::istream& words) {
    Vec4 value;
    std::string word;
    for (int i = 0; i < 4 && words >> word && !word.starts_with("//"); ++i) {
        const std::optional<int> state = RenderStateNumber(word);
        value[i] = state ? static_cast<float>(*state) : Value::Parse(word).AsFloat();
    }
    return value;
}

/// Blank space and comments alone: a piece that has been emptied, which would only be told through its users.
bool HoldsNothing(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with("//")) {
            at = text.find('\n', at);
        } else if (text.substr(at).starts_with("/*")) {
            at = text.find("*/", at);
            // An unclosed comment runs to the end of the text. Adding 2 to npos would wrap round
            // to 1 and scan the text again.
            at = at == text.npos ? at : at + 2;
        } else if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

// Defined here because the header only declares ShaderPrograms, and a unique_ptr needs the whole
// type to delete it.
Shader::Shader() = default;
Shader::~Shader() = default;

void Shader::Describe(Type<Shader>& type) {
    type.ImportsFiles(".glsl");
}

PropertyBlock& Shader::Globals() {
    static PropertyBlock globals;
    return globals;
}

void Shader::Validate(Reader& reader) const {
    if (HoldsNothing(Data())) {
        return reader.Error(
            "it holds nothing but blank space and comments; write the shader, or remove the file "
            "and every #include of it");
    }
    try {
        Text text{.Files = {ContentId()}};
        Parse(text, 0, 0);
    } catch (const std::exception& error) {
        reader.Error(error.what());
    }
}

ShaderPrograms& Shader::Programs() const {
    if (!_programs) _programs = std::make_unique<ShaderPrograms>();
    return *_programs;
}

const Shader::Text& Shader::Parsed() const {
    if (!_text) {
        // Stored before parsing, so a file that fails is logged once and keeps what was read up to
        // the error. Files starts with this file because Parse is told that its number is 0.
        _text = std::make_unique<Text>(Text{.Queue = RenderQueue::Geometry, .Files = {ContentId()}});
        try {
            Parse(*_text, 0, 0);
        } catch (const std::exception& error) {
            Log::Error("shader {}: {}", Name(), error.what());
        }
    }
    return *_text;
}

void Shader::Parse(Text& text, int number, int depth) const {
    if (depth > MaxIncludeDepth) throw std::runtime_error("its includes go round in a circle");
    std::istringstream lines(Data());
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (first == "#include") {
            std::erase(second, '"');
            const Shader& included = Content::Load<Shader>(second);
            const auto found = std::ranges::find(text.Files, included.ContentId());
            // Taken before push_back, which may invalidate the iterator. For a new file it equals
            // the old size, the place that the file is about to get. A file included twice is
            // pasted twice but listed once.
            const int includedNumber = static_cast<int>(found - text.Files.begin());
            if (found == text.Files.end()) text.Files.push_back(included.ContentId());
            text.Source += fmt::format("#line {}\n", includedNumber * LinesPerFile + 1);
            included.Parse(text, includedNumber, depth + 1);
            text.Source += fmt::format("#line {}\n", number * LinesPerFile + lineNumber + 1);
            continue;
        }
        if (first == "#pragma" && second == "queue") {
            words >> text.Queue;
        } else if (first == "#pragma" && second == "property") {
            std::string name;
            words >> name;
            text.Defaults.SetVector(name, ReadDefault(words));
        } else if (first == "#pragma" && second == "keywords") {
            for (std::string keyword; words >> keyword;) {
                if (std::ranges::find(text.CodeKeywords, keyword) == text.CodeKeywords.end())
                    text.CodeKeywords.push_back(keyword);
            }
        } else {
            text.Source += line;
        }
        // A line of its own for each line of the file, so that the compiler's line numbers are the file's.
        text.Source += '\n';
    }
}

}  // namespace engine

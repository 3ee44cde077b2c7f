#include "engine/render/materials/Shader.h"

#include <sstream>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/render/device/Programs.h"
#include "engine/render/materials/RenderState.h"

namespace engine {
namespace {

constexpr int MaxIncludeDepth = 8;

Vec4 ReadDefault(std::istream& words) {
    Vec4 value;
    std::string word;
    for (int i = 0; i < 4 && words >> word && !word.starts_with("//"); ++i) {
        const std::optional<int> state = RenderStateNumber(word);
        value[i] = state ? static_cast<float>(*state) : Value::Parse(word).AsFloat();
    }
    return value;
}

}  // namespace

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
    try {
        Text text;
        Parse(text, 0);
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
        _text = std::make_unique<Text>(Text{.Queue = RenderQueue::Geometry});
        try {
            Parse(*_text, 0);
        } catch (const std::exception& error) {
            Log::Error("shader {}: {}", Name(), error.what());
        }
    }
    return *_text;
}

void Shader::Parse(Text& text, int depth) const {
    if (depth > MaxIncludeDepth) throw std::runtime_error("its includes go round in a circle");
    std::istringstream lines(Data());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        if (first == "#include") {
            std::erase(second, '"');
            Content::Load<Shader>(second).Parse(text, depth + 1);
        } else if (first == "#pragma" && second == "queue") {
            words >> text.Queue;
        } else if (first == "#pragma" && second == "property") {
            std::string name;
            words >> name;
            text.Defaults.SetVector(name, ReadDefault(words));
        } else {
            text.Source += line + '\n';
        }
    }
}

}  // namespace engine

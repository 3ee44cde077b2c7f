#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/render/materials/PropertyBlock.h"

namespace engine {

struct ShaderPrograms;

/// A .glsl file in content, named after the file; see docs/content/shaders.md. A program is compiled for each set of
/// keywords when it is first drawn. A file that holds nothing but blank space and comments fails the pack, in its own
/// name: a piece that others include would otherwise be told only through them, or not at all.
class Shader : public Asset {
public:
    static void Describe(Type<Shader>& type);
    /// Values for every draw whose material does not give them.
    static PropertyBlock& Globals();

    Shader();
    ~Shader() override;

    int Queue() const { return Parsed().Queue; }
    /// What the file's `#pragma property` lines give.
    const PropertyBlock& Defaults() const { return Parsed().Defaults; }
    /// What its `#pragma keywords` lines name: keywords that the code may turn on, which no material in content shows,
    /// so that packing compiles them too.
    const std::vector<std::string>& CodeKeywords() const { return Parsed().CodeKeywords; }
    /// The lines of the source are numbered from a file's place in `Files` times this, so that a line number names
    /// the file too: compilers report the numbers of `#line`, but not always the source string's number.
    static constexpr int LinesPerFile = 100000;

    /// The text with its includes put in.
    const std::string& Source() const { return Parsed().Source; }
    /// The content files of the source: this one first, then those that it includes.
    const std::vector<std::string>& Files() const { return Parsed().Files; }
    void Validate(Reader& reader) const override;

    /// For the device.
    ShaderPrograms& Programs() const;

private:
    struct Text {
        std::string Source;
        PropertyBlock Defaults;
        int Queue = 0;
        std::vector<std::string> Files;
        std::vector<std::string> CodeKeywords;
    };
    const Text& Parsed() const;
    /// Appends the file as `number` in the text's files.
    void Parse(Text& text, int number, int depth) const;

    mutable std::unique_ptr<Text> _text;
    mutable std::unique_ptr<ShaderPrograms> _programs;
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/render/materials/PropertyBlock.h"

namespace engine {

struct ShaderPrograms;

/// A .glsl file in content, named after the file; see docs/content/shaders.md. A program is compiled for each set of
/// keywords when it is first drawn.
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
    /// The text with its includes put in.
    const std::string& Source() const { return Parsed().Source; }
    void Validate(Reader& reader) const override;

    /// For the device.
    ShaderPrograms& Programs() const;

private:
    struct Text {
        std::string Source;
        PropertyBlock Defaults;
        int Queue = 0;
    };
    const Text& Parsed() const;
    void Parse(Text& text, int depth) const;

    mutable std::unique_ptr<Text> _text;
    mutable std::unique_ptr<ShaderPrograms> _programs;
};

}  // namespace engine

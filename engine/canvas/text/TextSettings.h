#pragma once

#include "engine/assets/Asset.h"

namespace engine {

class Font;
class Sprite;

/// What all labels share: content/project/text.json.
class TextSettings final : public Asset {
public:
    static void Describe(Type<TextSettings>& type);
    static NamedFile LoadedByName() { return {.Id = "project/text"}; }
    static const TextSettings& Current();

    Ref<Font> DefaultFont;
    /// What `<sprite name="...">` draws.
    std::map<std::string, Ref<Sprite>, std::less<>> Sprites;
    /// What `<color=...>` knows by name.
    std::map<std::string, Color, std::less<>> Colors;
};

}  // namespace engine

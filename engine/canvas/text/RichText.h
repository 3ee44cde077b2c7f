#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Sprite;

/// A letter or an inline sprite, with what the tags around it say.
struct RichLetter {
    char32_t Code = 0;
    Sprite* Picture = nullptr;
    float Size = 0;
    /// Above 0, the width of a fixed cell, in sizes.
    float Pitch = 0;
    bool IsBold = false;
    /// None is the label's own.
    std::optional<Color> Tint;
};

/// Reads the tags that `Label` lists. Whatever is no valid tag stays text, and a closing tag with nothing open is
/// dropped.
void ParseRichText(std::string_view text, float size, bool bold, bool uppercase, std::vector<RichLetter>& letters);

/// Without tags, and with each sprite as its name in square brackets.
std::string ToPlainText(std::string_view text, bool uppercase);

}  // namespace engine

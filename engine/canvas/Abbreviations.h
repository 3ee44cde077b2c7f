#pragma once

namespace engine {

/// Gives templates the members "rect", "image" and "text"; see docs/content/interface.md.
void AddCanvasAbbreviations();

}  // namespace engine

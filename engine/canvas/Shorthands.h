#pragma once

namespace engine {

/// Gives templates the members "rect", "image" and "text"; see docs/content/interface.md.
void AddCanvasShorthands();

}  // namespace engine

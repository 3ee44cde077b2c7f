#pragma once

namespace pack {

/// Compiles every shader that is loaded, as the game would draw it: with each set of keywords that a material gives it,
/// and each set of features that the renderer adds. Logs each complaint once, with its file and line.
void CheckShaders();

}  // namespace pack

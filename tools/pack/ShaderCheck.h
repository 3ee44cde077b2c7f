#pragma once

#include <string>
#include <vector>

namespace pack {

/// Compiles every shader that is loaded, as the game would draw it: with each set of keywords that a material gives it,
/// and each set of features that the renderer adds. Logs each complaint once, with its file and line. With `only`,
/// compiles just the shaders that are among those files or include one of them.
void CheckShaders(const std::vector<std::string>& only = {});

}  // namespace pack

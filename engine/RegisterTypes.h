#pragma once

namespace engine {

/// Makes the engine's components and assets known to content.
void RegisterTypes();

}  // namespace engine

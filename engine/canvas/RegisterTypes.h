#pragma once

namespace engine {

void RegisterCanvasTypes();

}  // namespace engine

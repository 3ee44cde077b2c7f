/*
 * Owns a 16 by 16 offscreen GlWindow, destroyed here where its type is complete.
 */
#include "engine/host/OffscreenDisplay.h"

#include "engine/host/GlWindow.h"

namespace engine {

OffscreenDisplay::OffscreenDisplay() : _window(std::make_unique<GlWindow>(GlWindow::KindType::Offscreen, "", 16, 16)) {}

OffscreenDisplay::~OffscreenDisplay() = default;

}  // namespace engine

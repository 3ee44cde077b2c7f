#pragma once

#include <memory>

namespace engine {

class GlWindow;

/// A drawing device with no window, for tests and tools: `Graphics` draws while one lives.
class OffscreenDisplay {
public:
    /// Throws with one clear line when the machine cannot draw.
    OffscreenDisplay();
    ~OffscreenDisplay();

private:
    std::unique_ptr<GlWindow> _window;
};

}  // namespace engine

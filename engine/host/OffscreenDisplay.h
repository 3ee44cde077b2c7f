#pragma once

namespace engine {

/// A drawing device with no window, for tests and tools: `Graphics` draws while one lives.
class OffscreenDisplay {
public:
    /// Throws with one clear line when the machine cannot draw.
    OffscreenDisplay();
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    ~OffscreenDisplay();
};

}  // namespace engine

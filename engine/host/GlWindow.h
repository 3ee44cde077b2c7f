#pragma once

#include <SDL.h>

#include <optional>

#include "engine/render/device/Device.h"

namespace engine {

/// A system window, hidden at first, with a GL ES 3 context and the renderer on it. Private to the host.
class GlWindow {
public:
    enum class KindType { OnScreen, Offscreen };

    /// Throws with one clear line when there is no display or it cannot draw.
    GlWindow(KindType kind, const char* title, int width, int height);
    GlWindow(const GlWindow&) = delete;
    ~GlWindow() { Close(); }

    SDL_Window* Handle() const { return _window; }
    Device& GetDevice() { return *_device; }

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    std::optional<Device> _device;
};

}  // namespace engine

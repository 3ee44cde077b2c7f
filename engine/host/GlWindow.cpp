#include "engine/host/GlWindow.h"

#if __has_feature(address_sanitizer)
/// Keeps the graphics driver loaded: once it is unloaded, the tables that it still held would be reported as leaks.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace engine {

GlWindow::GlWindow(KindType kind, const char* title, int width, int height) {
    if (Device::Current()) throw std::logic_error("there already is a display");
    const bool offscreen = kind == KindType::Offscreen;
    // Asked first, because the library would complain in many lines and then fall back to a driver that shows nothing.
    if (!offscreen && std::ranges::none_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, SDL_getenv)) {
        throw std::runtime_error("there is no display to open a window on");
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    // The GL calls are linked from the ES library, which works with EGL's contexts.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // A window turns a signal into a request to close; a tool has nobody to read that request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(std::string("there is no display: ") + SDL_GetError());

    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        Fail("the display cannot be reached");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | (offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) Fail(std::string("cannot draw with OpenGL ES 3: ") + SDL_GetError());
    _device.emplace();
}

void GlWindow::Fail(const std::string& problem) {
    Close();
    throw std::runtime_error(problem);
}

void GlWindow::Close() {
    _device.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine

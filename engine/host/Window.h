#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect.h"

union SDL_Event;

namespace engine {

class GlWindow;

/// The window that stands for a phone. The picture keeps the shape that it started with, and is letterboxed in a window
/// of any other. The mouse is a finger; in development builds, holding F1 or the key left of 1 puts down four.
class Window {
public:
    /// A size of 0 takes a phone's shape that fits the desktop. Sets up `Screen`, so open it before the game starts.
    /// Throws with one clear line when there is no display.
    Window(const std::string& title, int width, int height);
    ~Window();

    /// Runs the started application at no more than 60 frames a second, until the window is closed.
    void Run();

    /// The largest rectangle of the picture's shape in the middle of the window.
    static Rect Letterbox(Vec2 picture, Vec2 window);

private:
    void Handle(const SDL_Event& event);
    void HandleFourFingerKey(bool isDown);
    /// From a share of the window, counted from its top left, to the pixels of `Screen`.
    Vec2 ToScreen(Vec2 share) const;
    Vec2 MouseToScreen(int x, int y) const;
    Vec2 DrawableSize() const;
    void Present();

    std::unique_ptr<GlWindow> _window;
    bool _isClosed = false, _isMinimised = false, _hasFocus = true;
};

}  // namespace engine

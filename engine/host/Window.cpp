/*
 * Runs the application in one desktop window at a steady pace and turns that window's mouse, touch
 * and key events into touches on `Screen`. The constructor opens the window and fixes the
 * picture's size; `Run` then loops, handling the waiting events, running one frame, presenting it
 * and sleeping until the next deadline. Touches pass through `ToScreen`, which undoes the placing
 * that `Present` draws with, so both must take their rectangle from `Letterbox` with the same
 * sizes.
 */
#include "engine/host/Window.h"

#include <chrono>
#include <thread>

#include "engine/host/Application.h"
#include "engine/host/GlWindow.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Integer division drops the fraction, which leaves 16,666,666 ns, a hair under a sixtieth of a
// second.
constexpr auto FramePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
/// The shapes that the interface is made for, as height over width.
constexpr float WidestShape = 16 / 9.f, TallestShape = 21 / 9.f;
constexpr float ShareOfDesktop = 0.9f;
// These ranges must stay apart, or one source would release another's touch: the mouse is 0, the
// key takes 1 to 4, and real fingers count from 8.
constexpr int MouseFinger = 0, FirstKeyFinger = 1, FirstRealFinger = 8;

// Keeping the low 24 bits of SDL's 64-bit number lets the sum fit an int: the results run from 8
// to 16,777,223.
int FingerOf(const SDL_TouchFingerEvent& touch) {
    return FirstRealFinger + static_cast<int>(touch.fingerId & 0xFFFFFF);
}

}  // namespace

Window::Window(const std::string& title, int width, int height) {
    // A touch must not come a second time as the mouse, and the click that brings the focus counts too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    _window = std::make_unique<GlWindow>(GlWindow::KindType::OnScreen, title.c_str(), width, height);
    SDL_Window* handle = _window->Handle();
    if (width <= 0 || height <= 0) {
        SDL_Rect desktop{0, 0, 1920, 1080};
        SDL_GetDisplayUsableBounds(0, &desktop);
        // On a desktop of 1920 x 1080 the room is 1728 x 972, the height is what limits, and the
        // window becomes 547 x 972.
        const Vec2 size = Letterbox({1, WidestShape}, Vec2(desktop.w, desktop.h) * ShareOfDesktop).Size();
        SDL_SetWindowSize(handle, RoundToInt(size.x), RoundToInt(size.y));
        SDL_SetWindowPosition(handle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_SetWindowMinimumSize(handle, 90, 160);
    SDL_ShowWindow(handle);
    // Frames are paced by deadline, so a late one need not wait for the display.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(0);

    const Vec2 size = DrawableSize();
    // A window outside the two shapes gets the nearest one: 900 x 900 has shape 1, is clamped to
    // 16/9, and gives a picture of 506 x 900.
    const Vec2 phone = Letterbox({1, Clamp(size.y / size.x, WidestShape, TallestShape)}, size).Size();
    Screen::SetDevice(RoundToInt(phone.x), RoundToInt(phone.y));
    // SD can be larger than a small window, and would then halve the pace of the machines that it is meant to help.
    Screen::StaysWithinDevice = _window->GetDevice().IsSoftware();
}

// Defined here because the header only declares `GlWindow`, and the unique pointer needs the whole
// type to delete it.
Window::~Window() = default;

// The smaller of the two scales is the one at which both sides fit. A picture of 1080 x 1920 in a
// window of 900 x 900 is scaled by 0.469 to 506 x 900, with its corner at (197, 0). Rounding keeps
// the edges on whole pixels.
Rect Window::Letterbox(Vec2 picture, Vec2 window) {
    const Vec2 size = glm::round(picture * std::min(window.x / picture.x, window.y / picture.y));
    const Vec2 corner = glm::floor((window - size) / 2.f);
    return Rect::FromMinMax(corner, corner + size);
}

void Window::Run() {
    // Starting one period back gives the first frame a normal time step instead of one near zero.
    Clock::time_point last = Clock::now() - FramePeriod, deadline = Clock::now();
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (_isClosed) return;

        const Clock::time_point now = Clock::now();
        // A minimised window still runs its frames, so the application's time goes on, but nothing
        // is presented.
        Graphics::DrawsEveryFrame = !_isMinimised;
        Application::RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        if (!_isMinimised) Present();

        // A late frame is not made up for with quick ones.
        deadline = std::max(deadline + FramePeriod, Clock::now());
        std::this_thread::sleep_until(deadline);
    }
}

void Window::Handle(const SDL_Event& event) {
    // Reports changes only. Since `_hasFocus` starts true, a first gain of focus tells the
    // application nothing.
    const auto setFocus = [this](bool focused) {
        if (std::exchange(_hasFocus, focused) != focused) Application::SetFocus(focused);
    };
    const bool isMainButton = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
        case SDL_QUIT: _isClosed = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
            // Read from the window's flags at each window event, so minimising and restoring need
            // no cases of their own.
            _isMinimised = SDL_GetWindowFlags(_window->Handle()) & SDL_WINDOW_MINIMIZED;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (isMainButton) Input::Press(MouseFinger, MouseToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: Input::Move(MouseFinger, MouseToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (isMainButton) Input::Release(MouseFinger, MouseToScreen(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN: Input::Press(FingerOf(event.tfinger), ToScreen({event.tfinger.x, event.tfinger.y})); break;
        case SDL_FINGERMOTION:
            Input::Move(FingerOf(event.tfinger), ToScreen({event.tfinger.x, event.tfinger.y}));
            break;
        case SDL_FINGERUP: Input::Release(FingerOf(event.tfinger), ToScreen({event.tfinger.x, event.tfinger.y})); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are skipped, since a held key would otherwise press the same four fingers
            // again and again.
            if (const SDL_Scancode key = event.key.keysym.scancode;
                Application::IsDevelopmentBuild && !event.key.repeat &&
                (key == SDL_SCANCODE_F1 || key == SDL_SCANCODE_GRAVE)) {
                HandleFourFingerKey(event.type == SDL_KEYDOWN);
            }
            break;
    }
}

void Window::HandleFourFingerKey(bool isDown) {
    // Beside the picture, where they touch no button.
    const Vec2 point(-1);
    for (int finger = FirstKeyFinger; finger < FirstKeyFinger + 4; ++finger) {
        isDown ? Input::Press(finger, point) : Input::Release(finger, point);
    }
}

// Flips y, as `Screen` counts it from the bottom, then takes off the bars. With a screen of 1080 x
// 1920 in a window of 900 x 900, the share (0.5, 0.25) is pixel (450, 675) and becomes (540,
// 1440). A point on the bars lands outside the screen's range and is not clamped.
Vec2 Window::ToScreen(Vec2 share) const {
    const Rect area = Letterbox(Screen::Size(), DrawableSize());
    return (Vec2(share.x, 1 - share.y) * DrawableSize() - area.Min()) / area.Size() * Screen::Size();
}

Vec2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window->Handle(), &size.x, &size.y);
    // Mouse positions come in window units, which can be larger than pixels on dense displays, so
    // they are divided by the window's size and not the drawable one. The half aims at the middle
    // of the unit.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

Vec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window->Handle(), &size.x, &size.y);
    // At least 1 each way, because callers divide by these sizes.
    return glm::max(size, 1);
}

void Window::Present() {
    const Vec2 size = DrawableSize();
    _window->GetDevice().Present(ToInt(size.x), ToInt(size.y), Letterbox(Screen::Size(), size));
    SDL_GL_SwapWindow(_window->Handle());
}

}  // namespace engine

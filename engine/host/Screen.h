#pragma once

#include "engine/core/Rect.h"

namespace engine {

/// The picture that the game draws, in pixels from the bottom left. The host scales it into the window.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {Width(), Height()}; }
    /// The part that no notch or rounded corner covers.
    static Rect SafeArea();
    /// Pixels of the picture to an inch of the phone that it stands for.
    static float Dpi();

    /// The device's own size.
    static int DeviceWidth();
    static int DeviceHeight();
    static int RefreshRate() { return 60; }

    /// Chooses the picture's size. It always keeps the device's shape, so the width decides.
    static void SetResolution(int width, int height);

    /// For the host. The insets are fractions of the height.
    static void SetDevice(int width, int height, float topInset = 0, float bottomInset = 0);
    /// For the host: whatever is chosen, the picture gets no more pixels than the device shows.
    static inline bool StaysWithinDevice = false;
};

}  // namespace engine

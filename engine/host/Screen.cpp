/*
 * Derives the picture's size, safe area and density afresh at each call from the device's size and
 * the chosen width, so a change to either shows at once.
 */
#include "engine/host/Screen.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float PhoneWidthInInches = 2.6f;

int deviceWidth = 1080, deviceHeight = 1920;
float insetTop = 0, insetBottom = 0;
/// 0 follows the device.
int chosenWidth = 0;

}  // namespace

int Screen::Width() {
    return chosenWidth <= 0 || (StaysWithinDevice && chosenWidth > deviceWidth) ? deviceWidth : chosenWidth;
}

int Screen::Height() {
    // With a device of 1080 by 1920, a chosen width of 540 gives 540 * 1920 / 1080 = 960.
    return std::max(1, RoundToInt(static_cast<float>(Width()) * deviceHeight / static_cast<float>(deviceWidth)));
}

Rect Screen::SafeArea() {
    const Vec2 size = Size();
    return {0, size.y * insetBottom, size.x, size.y * (1 - insetTop - insetBottom)};
}

float Screen::Dpi() {
    return static_cast<float>(Width()) / PhoneWidthInInches;
}
int Screen::DeviceWidth() {
    return deviceWidth;
}
int Screen::DeviceHeight() {
    return deviceHeight;
}
void Screen::SetResolution(int width, int) {
    chosenWidth = width;
}

void Screen::SetDevice(int width, int height, float topInset, float bottomInset) {
    // At least 1, since Height divides by the width.
    deviceWidth = std::max(1, width);
    deviceHeight = std::max(1, height);
    insetTop = topInset;
    insetBottom = bottomInset;
}

}  // namespace engine

#include "tools/drive/autoplay/Thumbs.h"

#include "engine/host/Input.h"
#include "engine/host/Screen.h"

using namespace engine;

namespace drive {

namespace {

/// Clear of the fingers that scripts use.
constexpr int StickFinger = 20, FlickFinger = 21;

/// All in widths of the screen. The joystick's travel is short enough that no turn of it reads as a flick.
constexpr Vec2 StickRest{0.35f, 0.35f}, FlickRest{0.65f, 0.45f};
constexpr float FirstDrag = 0.03f, StickTravel = 0.065f;
/// Where the flicking thumb is in each of its frames.
constexpr std::array FlickPath{0.0f, 0.04f, 0.14f, 0.28f};

Vec2 ToPixels(Vec2 point) {
    return point * static_cast<float>(Screen::Width());
}

}  // namespace

void Thumbs::Flick(Vec2 direction) {
    if (IsFlicking()) return;
    _flickDirection = direction;
    _flickFrame = 0;
}

void Thumbs::Update() {
    UpdateStick();
    UpdateFlick();
}

void Thumbs::Lift() {
    if (_stickFrames > 0 || IsFlicking()) Input::CancelAll();
    *this = {};
}

void Thumbs::UpdateStick() {
    if (!_direction) {
        if (std::exchange(_stickFrames, 0) > 0) Input::Release(StickFinger, ToPixels(_stickPoint));
        return;
    }
    if (++_stickFrames == 1) return Input::Press(StickFinger, ToPixels(_stickPoint = StickRest));
    if (_stickFrames == 2) {
        _stickPoint = _stickCenter = StickRest + *_direction * FirstDrag;
    } else {
        _stickPoint = _stickCenter + *_direction * StickTravel;
    }
    Input::Move(StickFinger, ToPixels(_stickPoint));
}

void Thumbs::UpdateFlick() {
    if (!_flickFrame) return;
    const int frame = (*_flickFrame)++;
    const Vec2 point = ToPixels(FlickRest + _flickDirection * FlickPath[frame]);
    if (frame == 0) return Input::Press(FlickFinger, point);
    if (frame + 1 < std::ssize(FlickPath)) return Input::Move(FlickFinger, point);
    Input::Release(FlickFinger, point);
    _flickFrame.reset();
}

}  // namespace drive

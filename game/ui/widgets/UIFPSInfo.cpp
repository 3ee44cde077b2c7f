/*
 * Averages the rates of single frames and, when the interval's countdown runs out, writes the mean
 * in a colour that shows how low it is.
 */
#include "game/ui/widgets/UIFPSInfo.h"

#include "engine/canvas/text/Label.h"

namespace game {

using namespace engine;

namespace {

constexpr float PoorRate = 10, FairRate = 30;
constexpr Color Red{1, 0, 0}, Yellow{1, 1, 0};

}  // namespace

void UIFPSInfo::Describe(Type<UIFPSInfo>& type) {
    type.Requires<Label>();
    type.Field("UpdateInterval", &UIFPSInfo::UpdateInterval).Above(0);
}

void UIFPSInfo::OnFrame() {
    _timeleft -= Time::Delta();
    // Scale over scaled delta is the real rate: at half speed a frame of 1/60 s has a delta of
    // 1/120, and 0.5 * 120 = 60. A paused frame gives 0 / 0, which the isfinite test below
    // rejects.
    _accum += Time::Scale() / Time::Delta();
    ++_frames;
    if (_timeleft > 0) return;

    // A paused frame spoils the whole interval.
    if (const float rate = _accum / static_cast<float>(_frames); std::isfinite(rate)) {
        Label& label = *GetComponent<Label>();
        label.SetText(fmt::format("FPS: {:02}", std::lround(rate)));
        label.SetColor(rate < PoorRate ? Red : rate < FairRate ? Yellow : Color::White);
    }
    _accum = 0;
    _frames = 0;
    _timeleft = UpdateInterval;
}

}  // namespace game

/*
 * Drives one launch frame by frame and watches its log. `RunFrame` advances the game, feeds the
 * ears if there are any, and then checks what was logged; the waits, taps and drags are built from
 * it. The listener only collects log messages and `CheckLog` judges them later, so a failure is
 * thrown between frames and not from inside the engine's logging.
 */
#include "tools/drive/script/Player.h"

#include "engine/host/Application.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/render/Graphics.h"
#include "tools/drive/script/Step.h"

using namespace engine;

namespace drive {

namespace {

/// Scripts number their own fingers from 1.
constexpr int Finger = 0;
constexpr float TapSeconds = 0.05f;
/// Keeps a whole number of frames from being rounded up.
constexpr double Tolerance = 1e-6;

}  // namespace

Player::Player(int fps, std::filesystem::path pictureFolder)
    : _frameTime(1.0 / fps),
      _pictureFolder(std::move(pictureFolder)),
      _listener(Log::Received().Add([this](const LogMessage& message) { _log.push_back(message); })) {}

Player::~Player() {
    // The listener holds `this` and would write to a dead `_log` if it stayed.
    Log::Received().Remove(_listener);
}

void Player::RunFrame() {
    Application::RunFrame(_frameTime);
    if (_ears) _ears->Hear(_frameTime);
    CheckLog();
}

void Player::RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Player::RunUntil(const std::function<bool()>& condition, float limit) {
    for (double waited = 0; !condition(); waited += _frameTime) {
        // For 0.05 s at 60 fps, three frames run. The float 0.05 is slightly above 3/60, so
        // without the tolerance a fourth would follow.
        if (waited + Tolerance >= limit) return false;
        RunFrame();
    }
    return true;
}

Vec2 Player::ToPixels(Vec2 point) {
    return point * Screen::Size();
}

void Player::Tap(Vec2 point) {
    Drag(point, point, 0, TapSeconds);
}

void Player::Drag(Vec2 from, Vec2 to, float seconds, float hold) {
    Input::Press(Finger, ToPixels(from));
    RunFrame();
    // Half a second at 60 fps is 30 moves, the last one at `to`. With 0 seconds, as in `Tap`, the
    // loop is skipped and nothing is divided by zero.
    const int frames = RoundToInt(static_cast<float>(seconds / _frameTime));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Move(Finger, ToPixels(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
        RunFrame();
    }
    RunFor(hold);
    Input::Release(Finger, ToPixels(to));
    RunFrame();
}

void Player::Screenshot(const std::string& name) const {
    if (!Graphics::HasDevice()) return;
    const std::filesystem::path file = _pictureFolder / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    Graphics::Capture().SavePng(file);
    fmt::print("{}\n", file.string());
}

void Player::Listen(const std::string& name) {
    // The old ears are destroyed by `emplace`, so their sound is written first.
    SaveSound();
    _ears.emplace(_pictureFolder / (name + ".wav"));
}

const Ears& Player::GetEars() const {
    if (!_ears) throw Failure("nobody listens; write \"listen NAME\" first");
    return *_ears;
}

void Player::SaveSound() const {
    if (_ears) _ears->Save();
}

bool Player::WasLogged(std::string_view part) const {
    return std::ranges::any_of(_log,
                               [&](const LogMessage& message) { return message.Text.find(part) != std::string::npos; });
}

void Player::CheckLog(bool isOver) {
    while (_checkedCount < _log.size()) {
        // Counted before it is judged, so each message is judged once, by the errors expected at
        // that moment; a later `ExpectError` does not excuse it.
        const LogMessage& message = _log[_checkedCount++];
        if (message.Type == LogType::Log || message.Type == LogType::Warning) continue;
        const auto foretells = [&](const std::string& part) { return message.Text.find(part) != std::string::npos; };
        if (std::ranges::none_of(_expectedErrors, foretells)) throw Failure("an error was logged: " + message.Text);
    }
    for (const std::string& part : _expectedErrors) {
        if (isOver && !WasLogged(part)) throw Failure(fmt::format("the expected error \"{}\" never came", part));
    }
}

}  // namespace drive

#pragma once

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "tools/drive/script/Ears.h"

namespace drive {

/// The hands and the clock of whoever plays one launch of the game. Every call that lets time pass throws a `Failure`
/// as soon as an error is logged that was not expected.
class Player {
public:
    Player(int fps, std::filesystem::path pictureFolder);
    Player(const Player&) = delete;
    ~Player();

    void RunFrame();
    /// Real seconds, rounded up to whole frames.
    void RunFor(float seconds);
    /// Answers whether it came true in time.
    bool RunUntil(const std::function<bool()>& condition, float limit);

    /// Points are shares of the screen from its bottom left, so they hold at any resolution.
    void Tap(engine::Vec2 point);
    /// Comes down at `from`, reaches `to` after so many seconds, rests there for `hold`, and lifts.
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds, float hold = 0);
    static engine::Vec2 ToPixels(engine::Vec2 point);

    /// Does nothing when there is no display.
    void Screenshot(const std::string& name) const;
    /// From now until the launch ends, the sound is rendered into a WAV file of that name beside the pictures.
    void Listen(const std::string& name);
    /// Throws unless the player listens.
    const Ears& GetEars() const;
    void SaveSound() const;

    /// From now on errors with this in their text are allowed, and one must come before the launch ends.
    void ExpectError(std::string part) { _expectedErrors.push_back(std::move(part)); }
    bool WasLogged(std::string_view part) const;
    /// Throws for an error that was not expected; and when the launch is over, for one that never came.
    void CheckLog(bool isOver = false);

private:
    double _frameTime;
    std::filesystem::path _pictureFolder;
    std::optional<Ears> _ears;
    std::vector<engine::LogMessage> _log;
    std::size_t _checkedCount = 0;
    std::vector<std::string> _expectedErrors;
    engine::Subscription _listener;
};

}  // namespace drive

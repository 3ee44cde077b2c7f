#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Wait.h"

namespace engine {

/// A handle to a value that moves over time, or to a sequence of such moves.
///
///     co_await Tween::To(group, [&] { return group.Alpha(); }, [&](float a) { group.SetAlpha(a); }, 1.f, 0.3f);
///     Tween::Sequence(node).Append(fadeIn).AppendInterval(0.8f).Append(rise).Join(fadeOut).OnComplete(...);
///
/// A tween starts by itself, on game time and with `Ease::OutQuad`. It dies with its target, so its functions may
/// capture the target by reference, and it goes on while the target is inactive. An empty or ended handle ignores
/// every call. To send a counter elsewhere in mid-flight, `Kill` its tween and start another.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;

    /// Calls `apply` every frame with the eased progress, and last with exactly 1. `begin` runs before the first call.
    static Tween Progress(const Object& target, float duration, std::function<void(float)> apply,
                          std::function<void()> begin = {});
    /// Moves a real, whole number, vector or colour between two values.
    template <class T, class Setter>
    static Tween FromTo(const Object& target, Setter set, T from, T to, float duration) {
        return Progress(target, duration, [=](float t) { set(Mix(from, to, t)); });
    }
    /// The same, from whatever `get` answers when the tween's turn comes.
    template <class T, class Getter, class Setter>
    static Tween To(const Object& target, Getter get, Setter set, T to, float duration) {
        const auto from = std::make_shared<T>(to);
        return Progress(target, duration, [=](float t) { set(Mix(*from, to, t)); }, [=] { *from = get(); });
    }
    /// An empty sequence; fill it in the same frame.
    static Tween Sequence(const Object& target);

    /// Hands a tween that was just made over to this sequence, to play after all that it holds.
    Tween Append(const Tween& step) const;
    /// The same, starting together with the step appended last.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;

    Tween SetEase(Ease ease) const;
    /// Waits once, before the first round.
    Tween SetDelay(float seconds) const;
    /// The number of rounds, or `Endless`.
    Tween SetLoops(int rounds) const;
    /// Runs on real time, so also while the game is paused.
    Tween SetRealTime() const;
    Tween SetId(std::string id) const;
    /// Not called for a tween that is killed, or whose target dies.
    Tween OnComplete(std::function<void()> action) const;

    bool IsPlaying() const;
    /// Ends it where it stands.
    void Kill() const;
    /// `co_await tween` waits until it has ended, in whatever way.
    Wait operator co_await() const;

    static int CountPlaying(std::string_view id);

    /// For the frame loop.
    static void UpdateAll();

private:
    struct State;

    template <class T>
    static T Mix(const T& from, const T& to, float t) {
        if constexpr (std::is_integral_v<T>) {
            return ToInt(std::round(from + (static_cast<double>(to) - from) * t));
        } else {
            return t == 1 ? to : LerpUnclamped(from, to, t);
        }
    }
    static std::vector<std::shared_ptr<State>>& Playing();
    Tween Insert(const Tween& step, bool joins) const;

    std::weak_ptr<State> _state;
};

}  // namespace engine

#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

struct Wait;

/// Names a started routine. It may have ended before the handle was stored; the handle then just reads as ended.
/// `co_await handle` waits until the routine has ended or was stopped.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// Ends the routine and empties the handle. A routine that stops itself goes on until its next wait.
    void Stop();
    Wait operator co_await() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class Routines;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// What a routine waits for. Made by the functions below.
struct Wait {
    enum class KindType { Turn, GameTime, RealTime, EndOfFrame, Condition };

    bool await_ready() const { return Kind == KindType::Condition && Condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().Root->Pending = *this;
    }
    void await_resume() const {}

    KindType Kind = KindType::Turn;
    double Deadline = 0;
    std::function<bool()> Condition;
};

/// The next turn of the routine's phase: a frame, a physics step or a slow tick.
Wait NextFrame();
/// Game seconds. 0 or less takes one turn; infinity never returns.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// After this frame has been drawn.
Wait EndOfFrame();
/// Tested at once, then every turn.
Wait Until(std::function<bool()> condition);

}  // namespace engine

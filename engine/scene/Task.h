#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/scene/Wait.h"

namespace engine {

namespace detail {

struct PromiseBase {
    /// Hands control back to the task that awaited this one, if any.
    struct Finish {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            PromiseBase& promise = self.promise();
            if (!promise.Caller) return std::noop_coroutine();
            return promise.Root->Innermost = promise.Caller;
        }
        void await_resume() const noexcept {}
    };

    // Routines start and end by the hundred every second, so their frames are recycled.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    std::suspend_always initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void unhandled_exception() { Failure = std::current_exception(); }

    PromiseBase* Root = this;
    std::coroutine_handle<> Caller;
    std::exception_ptr Failure;
    // Only the outermost task uses these.
    std::coroutine_handle<> Innermost;
    Wait Pending;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { Result.emplace(std::move(value)); }
    std::optional<T> Result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
};

}  // namespace detail

/// A coroutine that runs over several frames. It does nothing until it is started (`Component::StartRoutine`,
/// `Routines`), awaited by another (`T result = co_await Other();`, which runs it as part of the caller), or stepped.
///
/// It takes its arguments by value, objects as `Ref`. A lambda is never itself a coroutine.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() {
            const auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
            this->Innermost = handle;
            return Task(handle);
        }
    };

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Task() {
        if (_handle) _handle.destroy();
    }

    bool IsDone() const { return !_handle || _handle.done(); }

    /// Runs up to the next wait and answers whether there is more: `while (inner.Step()) co_await inner.Pending();`
    bool Step() {
        if (IsDone()) return false;
        _handle.promise().Innermost.resume();
        if (_handle.promise().Failure) std::rethrow_exception(_handle.promise().Failure);
        return !_handle.done();
    }
    /// What the last step asked to wait for.
    const Wait& Pending() const { return _handle.promise().Pending; }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        detail::PromiseBase& promise = _handle.promise();
        promise.Caller = caller;
        promise.Root = caller.promise().Root;
        return promise.Root->Innermost = _handle;
    }
    T await_resume() {
        if (_handle.promise().Failure) std::rethrow_exception(_handle.promise().Failure);
        if constexpr (!std::is_void_v<T>) return std::move(*_handle.promise().Result);
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

using Routine = Task<void>;

}  // namespace engine

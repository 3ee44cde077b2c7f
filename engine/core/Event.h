#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Names a closure added to an event, so that it can be removed. 0 names none.
using Subscription = std::uint64_t;

/// Logs the exception in flight as one that left a handler of this receiver.
void LogHandlerException(ObjectId receiver);

/// A list of handlers, called in the order they were added.
///
/// Raising walks the list as it stood, skips destroyed receivers and allocates nothing, so a handler may add, remove
/// or destroy anything. An exception that leaves a handler is logged with its receiver and ends that handler only: the
/// others and the raiser go on. Duplicates are allowed; removal takes the last equal one and ignores an absent one.
template <class... Args>
class Event {
public:
    /// `event.Add(this, &Door::OnOpened)`. The method takes the event's arguments, or none.
    template <class Receiver, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Receiver* receiver, Method method) {
        Append(Bind(receiver, method));
    }
    template <class Receiver, class Method>
    void Remove(Receiver* receiver, Method method) {
        const Handler wanted = Bind(receiver, method);
        RemoveLast(
            [&](const Handler& h) { return h.Owner.Serial == wanted.Owner.Serial && h.Method == wanted.Method; });
    }

    /// The closure is called for as long as its owner lives.
    Subscription Add(const Object* owner, std::function<void(Args...)> closure) {
        Handler handler;
        if (owner) handler.Owner = owner->Id();
        handler.Closure = std::make_shared<std::function<void(Args...)>>(std::move(closure));
        handler.Token = ++_lastToken;
        Append(std::move(handler));
        return _lastToken;
    }
    /// For a closure that captures nothing that could die before the event.
    Subscription Add(std::function<void(Args...)> closure) { return Add(nullptr, std::move(closure)); }
    void Remove(Subscription subscription) {
        if (subscription != 0) RemoveLast([&](const Handler& h) { return h.Token == subscription; });
    }

    /// Removes every method and closure of one receiver.
    void RemoveAll(const Object* owner) {
        if (_handlers) std::erase_if(Edit(), [&](const Handler& h) { return h.Owner.Serial == owner->Id().Serial; });
    }
    void Clear() { _handlers.reset(); }

    bool HasHandlers() const {
        if (!_handlers) return false;
        for (const Handler& handler : *_handlers) {
            if (!handler.IsDead()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        if (!_handlers) return;
        const std::shared_ptr<const List> handlers = _handlers;
        for (const Handler& handler : *handlers) {
            if (handler.IsDead()) continue;
            try {
                handler.Closure ? (*handler.Closure)(args...) : handler.Call(handler, args...);
            } catch (...) {
                LogHandlerException(handler.Owner);
            }
        }
    }

private:
    struct Handler {
        bool IsDead() const { return Owner.Serial != 0 && !Owner.IsAlive(); }

        ObjectId Owner;
        void* Self = nullptr;
        std::array<char, 2 * sizeof(void*)> Method{};
        void (*Call)(const Handler&, Args...) = nullptr;
        std::shared_ptr<std::function<void(Args...)>> Closure;
        Subscription Token = 0;
    };
    using List = std::vector<Handler>;

    template <class Receiver, class Method>
    static Handler Bind(Receiver* receiver, Method method) {
        static_assert(std::is_base_of_v<Object, Receiver>, "A receiver derives from engine::Object.");
        Handler handler{.Owner = receiver->Object::Id(), .Self = receiver};
        static_assert(sizeof method == sizeof handler.Method);
        std::memcpy(handler.Method.data(), &method, sizeof method);
        handler.Call = [](const Handler& self, [[maybe_unused]] Args... args) {
            Method stored;
            std::memcpy(&stored, self.Method.data(), sizeof stored);
            if constexpr (std::is_invocable_v<Method, Receiver*, Args&...>) {
                (static_cast<Receiver*>(self.Self)->*stored)(args...);
            } else {
                (static_cast<Receiver*>(self.Self)->*stored)();
            }
        };
        return handler;
    }

    /// A list that is being raised is left alone, and replaced by a copy.
    List& Edit() {
        if (!_handlers) _handlers = std::make_shared<List>();
        if (_handlers.use_count() > 1) _handlers = std::make_shared<List>(*_handlers);
        return *_handlers;
    }

    void Append(Handler handler) {
        List& handlers = Edit();
        std::erase_if(handlers, [](const Handler& h) { return h.IsDead(); });
        handlers.push_back(std::move(handler));
    }

    template <class Test>
    void RemoveLast(Test matches) {
        for (std::size_t i = _handlers ? _handlers->size() : 0; i-- > 0;) {
            if (!matches((*_handlers)[i])) continue;
            List& handlers = Edit();
            handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

    std::shared_ptr<List> _handlers;
    static inline Subscription _lastToken = 0;
};

}  // namespace engine

#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Task.h"

namespace engine {

/// A result that a callback delivers later: `T result = co_await completion.Result();`. Copies share the result.
template <class T>
class Completion {
public:
    /// Only the first result counts; answers whether this was it.
    bool Set(T result) const {
        if (IsSet()) return false;
        _result->emplace(std::move(result));
        return true;
    }
    bool IsSet() const { return _result->has_value(); }
    Task<T> Result() const { return Await(_result); }

private:
    static Task<T> Await(std::shared_ptr<std::optional<T>> result) {
        co_await Until([&result] { return result->has_value(); });
        co_return **result;
    }

    std::shared_ptr<std::optional<T>> _result = std::make_shared<std::optional<T>>();
};

}  // namespace engine

#pragma once

#include <memory>
#include <vector>

namespace toolkit {

/// A stack of reusable plain objects, which come back as they were left.
/// It owns all that it made, so their addresses hold for its whole life.
template <class T>
class SimplePool {
public:
    T& Get() {
        if (_stack.empty()) Preload(1);
        T* item = _stack.back();
        _stack.pop_back();
        return *item;
    }
    void Release(T& item) { _stack.push_back(&item); }
    void Preload(int count) {
        for (int i = 0; i < count; ++i) Release(*_all.emplace_back(std::make_unique<T>()));
    }

private:
    std::vector<std::unique_ptr<T>> _all;
    std::vector<T*> _stack;
};

}  // namespace toolkit

#pragma once

#include <sys/mman.h>

#include <new>
#include <type_traits>

namespace drive {

/// A value that the launches started during its life write to, and that outlasts them even if they crash.
template <class T>
    requires std::is_trivially_copyable_v<T>
class SharedWithChildren {
public:
    SharedWithChildren() {
        void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        _value = new (memory) T{};
    }
    SharedWithChildren(const SharedWithChildren&) = delete;
    ~SharedWithChildren() { munmap(_value, sizeof(T)); }

    T& operator*() const { return *_value; }
    T* operator->() const { return _value; }

private:
    T* _value;
};

}  // namespace drive

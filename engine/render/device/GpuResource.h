#pragma once

namespace engine {

/// Something that lives on the device. Assets can outlive a device, and then hold names that mean nothing any more.
class GpuResource {
public:
    GpuResource() = default;
    GpuResource(const GpuResource&) = delete;

    bool IsLive() const { return _generation == _current; }
    /// Called when a device closes.
    static void LoseAll() { ++_current; }

private:
    static inline int _current = 0;
    int _generation = _current;
};

}  // namespace engine

#pragma once

#include "engine/types/Type.h"

namespace engine {

/// Calls that a designer wired in content: one call, or a list of them.
///
///     {"target": "@Popup", "call": "UIPopup.Show"}
///     {"target": "./Glow", "call": "Node.SetActive", "with": true}
///
/// The method is one that the type describes; every component also has "SetEnabled". The target defaults to ".".
/// A call without "with" receives the value that the event is invoked with.
class WiredEvent {
public:
    void Invoke(const Argument& value = {}) const;
    bool IsEmpty() const { return _calls.empty(); }

private:
    friend struct Codec<WiredEvent>;

    struct Call {
        Ref<Object> Target;
        const MethodInfo* Method = nullptr;
        std::optional<Argument> With;
    };

    std::vector<Call> _calls;
};

template <>
struct Codec<WiredEvent> {
    static void Read(WiredEvent& field, const Value& value, Reader& reader);
    static void Copy(WiredEvent& to, const WiredEvent& from, const TreeCopy& copy);
};

}  // namespace engine

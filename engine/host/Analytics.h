#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// Usage events. Each is appended as one line to analytics.jsonl in the data folder; nothing uses the network.
class Analytics {
public:
    /// `parameters` is an object, or null for none.
    static void Send(std::string_view name, const Value& parameters = {});
};

}  // namespace engine

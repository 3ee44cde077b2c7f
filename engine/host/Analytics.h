#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// Usage events. Each is appended as one line to analytics.jsonl in the data folder; nothing uses the network.
/// One that cannot be written is lost, as a message of the log is (`AppendedFiles`).
class Analytics {
public:
    /// `parameters` is an object, or null for none.
    static void Send(std::string_view name, const Value& parameters = {});
    /// At launch, before the first event: a kill while one was written leaves a part of it, which is cut back.
    static void MendAfterKill();
};

}  // namespace engine

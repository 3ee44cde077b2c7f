#include "engine/host/Analytics.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"

namespace engine {

void Analytics::Send(std::string_view name, const Value& parameters) {
    Value line = Value::Object({{"time", Time::Calendar()}, {"event", std::string(name)}});
    if (!parameters.IsNull()) line["parameters"] = parameters;
    try {
        AppendToFile(Application::PersistentDataPath() / "analytics.jsonl", line.ToJson() + "\n");
    } catch (const std::exception& error) {
        Log::Warning("A usage event was dropped. {}", error.what());
    }
}

}  // namespace engine

/*
 * Builds each usage event as one JSON object and hands it to AppendedFiles, which also cuts back a
 * torn line at launch.
 */
#include "engine/host/Analytics.h"

#include "engine/core/AppendedFiles.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"

namespace engine {

namespace {

std::filesystem::path EventsPath() {
    return Application::PersistentDataPath() / "analytics.jsonl";
}

}  // namespace

void Analytics::Send(std::string_view name, const Value& parameters) {
    Value line = Value::Object({{"time", Time::Calendar()}, {"event", std::string(name)}});
    if (!parameters.IsNull()) line["parameters"] = parameters;
    // JSON escapes line breaks inside texts, so the only one in an entry is its end.
    const std::string entry = line.ToJson() + "\n";
    AppendedFiles::Append(AppendedFiles::Kind::UsageEvent, {{EventsPath(), "", entry}});
}

void Analytics::MendAfterKill() {
    AppendedFiles::CutTornLine(EventsPath(), "");
}

}  // namespace engine

#include "tests/support/EngineTest.h"

#include <cstdlib>

#include "app/RegisterTypes.h"

using namespace engine;

void EngineTest::SetUp() {
    std::string folder = std::filesystem::temp_directory_path() / "vorbex-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    Options.DataFolder = _dataFolder = folder;

    _listener = Log::Received().Add([this](const LogMessage& message) { _log.push_back(message); });
    Time::SetCalendar(StartOfCalendar);
    app::RegisterTypes();
    Application::Start(Options);
}

void EngineTest::TearDown() {
    Application::Stop();
    Log::Received().Remove(_listener);
    std::filesystem::remove_all(_dataFolder);

    std::set<std::string> unseen(_expectedErrors.begin(), _expectedErrors.end());
    std::set<std::string> unexpected;
    for (const LogMessage& message : _log) {
        if (message.Type == LogType::Log || message.Type == LogType::Warning) continue;
        bool isExpected = false;
        for (const std::string& part : _expectedErrors) {
            if (message.Text.find(part) == std::string::npos) continue;
            isExpected = true;
            unseen.erase(part);
        }
        if (!isExpected) unexpected.insert(message.Text + " " + message.Trace);
    }
    for (const std::string& text : unexpected) ADD_FAILURE() << "Unexpected error: " << text;
    for (const std::string& part : unseen) ADD_FAILURE() << "No error was logged with: " << part;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Application::RunFrame(_frameTime);
}

void EngineTest::RunFor(double seconds) {
    RunFrames(ToInt(std::ceil(seconds / _frameTime - 1e-4)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limit) {
    for (double waited = 0; !condition(); waited += _frameTime) {
        if (waited >= limit) return false;
        RunFrames();
    }
    return true;
}

std::string EngineTest::Define(std::string_view json) {
    std::string id = "test/" + std::to_string(++_definedCount);
    Content::Define(id, json);
    return id;
}

bool EngineTest::WasLogged(std::string_view part) const {
    return std::ranges::any_of(_log,
                               [&](const LogMessage& message) { return message.Text.find(part) != std::string::npos; });
}

#pragma once

#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/scene/Scenes.h"

/// The real engine with the shipped content, a fresh data folder, a fixed seed and a simulated clock.
/// A logged error that the test did not expect fails it. Each test needs a process of its own: run them through CTest.
class EngineTest : public testing::Test {
protected:
    /// Where the calendar starts: noon on Monday, 2 March 2026, UTC.
    static constexpr double StartOfCalendar = 1772452800;

    void SetUp() override;
    void TearDown() override;

    void SetFps(int fps) { _frameTime = 1.0 / fps; }
    void RunFrames(int count = 1);
    /// Real seconds, rounded up to whole frames.
    void RunFor(double seconds);
    /// Answers whether the condition came true within so many real seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 10);

    /// Loads a template or asset from text, as content would give it.
    template <class T = engine::Node>
    T& Load(std::string_view json) {
        return engine::Content::Load<T>(Define(json));
    }
    /// Loads a template from text and copies it into the scene.
    template <class T = engine::Node>
    T& Place(std::string_view json, const engine::Placement& placement = {}) {
        T* found = engine::Content::Select<T>(&Load(json).Instantiate(placement));
        if (!found) throw std::logic_error("The template's root carries no " + std::string(engine::TypeName<T>()));
        return *found;
    }
    /// Adds a content file and answers its id.
    std::string Define(std::string_view json);

    /// At least one error with this in its text must be logged before the test ends. Call it before or after.
    void ExpectError(std::string part) { _expectedErrors.push_back(std::move(part)); }
    /// Whether any message so far has this in its text.
    bool WasLogged(std::string_view part) const { return LoggedCount(part) > 0; }
    int LoggedCount(std::string_view part) const;
    /// From now on no logged error fails the test by itself: the test judges what was told.
    void AllowErrors() { _areErrorsAllowed = true; }

    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    /// Starts the engine again on a copy of the shipped content, made of links to its files, which `change` may
    /// replace or remove.
    void RestartOnContent(const std::function<void(const std::filesystem::path& folder)>& change);
    /// Replaces the file by a copy of that zip in which one byte of the entry is flipped.
    static void DamageEntry(const std::filesystem::path& zip, std::string_view entry);
    /// Replaces the file by a whole copy of that zip in which `change` has rewritten the text of a content file.
    static void RewriteText(const std::filesystem::path& zip, const std::string& id,
                            const std::function<std::string(std::string text)>& change);
    /// The same, with the content file left out, as its author could have deleted it.
    static void RemoveFile(const std::filesystem::path& zip, const std::string& id);
    /// Or only the bytes that go with it: a picture's, a sound's.
    static void RemoveData(const std::filesystem::path& zip, const std::string& id);

    /// A fixture may change these before it calls `SetUp`.
    engine::Application::Options Options{.Seed = 1};

private:
    std::filesystem::path _dataFolder, _shippedContent;
    double _frameTime = 1.0 / 60;
    int _definedCount = 0;
    std::vector<engine::LogMessage> _log;
    std::vector<std::string> _expectedErrors;
    bool _areErrorsAllowed = false;
    engine::Subscription _listener = 0;
};

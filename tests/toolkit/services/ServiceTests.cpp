/*
 * Covers the toolkit's services, namely singletons, the file logger and the analytics helper,
 * together with its small formatting and random helpers. The singleton tests share a Clock that
 * counts its own wakings, so a service woken twice or not at all shows in the number. The logger
 * and analytics tests read back the files that were written, while the helpers are checked by
 * value.
 */
#include "engine/core/Files.h"
#include "engine/host/Analytics.h"
#include "engine/host/Settings.h"
#include "tests/support/EngineTest.h"
#include "toolkit/extensions/Nodes.h"
#include "toolkit/extensions/Numbers.h"
#include "toolkit/extensions/Texts.h"
#include "toolkit/extensions/Vectors.h"
#include "toolkit/logging/AnalyticsHelper.h"
#include "toolkit/logging/FileLogger.h"

using namespace engine;
using namespace toolkit;
using testing::HasSubstr;

namespace {

class Clock : public Singleton<Clock> {
public:
    static constexpr SingletonOptionsAttribute Options{"Clock", true};
    static inline bool UsesTemplate = false;
    int Wakings = 0;

private:
    // Decides whether the instance is a copy of the template or the template itself.
    bool DontInstantiate() const override { return UsesTemplate; }
    void OnAwake() override { ++Wakings; }
};

// Sits on the parent of the placed clocks and asks for the service while it is being created
// itself. Instance() therefore has to wake the clock before returning it, and the clock's ordinary
// waking must not count a second time.
class EarlyReader : public Component {
    void OnCreate() override { EXPECT_EQ(Clock::Instance().Wakings, 1); }
};

class ServiceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Types::Add<Clock>();
        Types::Add<EarlyReader>();
    }
};

TEST_F(ServiceTest, APlacedServiceWakesOnceAndItsDuplicateIsDestroyed) {
    Node& root = Place(R"({"EarlyReader": {}, "children": {"First": {"Clock": {}}, "Second": {"Clock": {}}}})");
    EXPECT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(&Clock::Instance().GetNode(), root.Find("First"));
    EXPECT_EQ(Clock::Instance().Wakings, 1);
}

TEST_F(ServiceTest, AServiceComesFromItsTemplateAsACopyOrAsItself) {
    // With neither a placed clock nor a template there is nothing to return, so the call throws.
    EXPECT_THROW(Clock::Instance(), std::runtime_error);
    Content::Define("Prefabs/[CLOCK]", R"({"Clock": {}})");
    EXPECT_FALSE(Clock::Instance().GetNode().IsTemplate());
    Scenes::UnloadEverything();
    EXPECT_FALSE(Clock::HasInstance());

    Clock::UsesTemplate = true;
    EXPECT_TRUE(Clock::Instance().GetNode().IsTemplate());
    Scenes::UnloadEverything();
    // Asking for the template again after the unload must not wake it twice, which would make this
    // 2.
    EXPECT_EQ(Clock::Instance().Wakings, 1);
}

TEST_F(ServiceTest, TheFileLoggerMirrorsMessagesAndSurvivesAFailedWrite) {
    // The logger has to exist before the message is written, or it would not receive it.
    FileLogger::Instance();
    Log::Write({LogType::Warning, "<b>é€\n'", "A:B()\n"});
    // The file begins with the UTF-8 byte order mark. Message text goes in unescaped, and the
    // stack trace follows on its own line, indented by two spaces.
    EXPECT_EQ(ReadFile(FileLogger::LogsPath()),
              "\xEF\xBB\xBF[2026/03/02 12:00:00.000 (UTC+00:00)] WARNING | <b>é€\n'\n  A:B()\n");
    EXPECT_THAT(ReadFile(FileLogger::HtmlLogsPath()), HasSubstr("<table><tbody>\n<tr class=\"WARNING\">"));
    // In HTML the markup characters are escaped, é becomes the reference for its code 233, € stays
    // as it is and a line break becomes <br>.
    EXPECT_THAT(ReadFile(FileLogger::HtmlLogsPath()), HasSubstr(">&lt;b&gt;&#233;€<br>&#39;<br><div"));

    EXPECT_TRUE(FileLogger::DeletePlayerLogs());
    // A directory at the log's path makes writing the file fail; logging must carry on without
    // throwing.
    std::filesystem::create_directory(FileLogger::LogsPath());
    Log::Info("Nowhere to go");
    EXPECT_EQ(ReadFile(FileLogger::HtmlLogsPath()), "");
}

TEST_F(ServiceTest, AUsageEventIsLoggedBeforeItIsSentAndADevelopmentBuildSendsOnlyWhenAllowed) {
    for (const int allowed : {0, 1}) {
        Settings::SetInt("Debug.SendAnalytics", allowed);
        // Each round has its own event name, so the log and file entries of one cannot satisfy the
        // checks of the other.
        const std::string name = fmt::format("level_up_{}", allowed);
        const bool isSent = !Application::IsDevelopmentBuild || allowed != 0;
        const std::string line = fmt::format("AnalyticsEvent <b>{}</b> called", name);
        AnalyticsHelper::Send(
            [&] {
                EXPECT_TRUE(WasLogged(line));
                Analytics::Send(name);
            },
            name);

        EXPECT_TRUE(WasLogged(isSent ? line : line + " (not sent in Editor)")) << name;
        // The plain line is also the beginning of the "not sent" line, so the check above cannot
        // tell them apart when the event is sent; this one can.
        EXPECT_NE(WasLogged(line + " ("), isSent) << name;
        // The file may not exist yet, as when the first round sends nothing.
        const std::string sent = std::filesystem::exists(DataFolder() / "analytics.jsonl")
                                     ? ReadFile(DataFolder() / "analytics.jsonl")
                                     : std::string();
        EXPECT_EQ(sent.find(fmt::format(R"("event":"{}")", name)) != std::string::npos, isSent) << sent;
    }
}

TEST_F(ServiceTest, ExtensionsFormatTextsAndDrawInsideARing) {
    // Grouping leaves the sign on the first group, and 12345 is held at 9999. A title gets a space
    // for an underscore and between a small letter and a capital, so "HPIron" stays whole; the 6
    // limits the length. Half of 255 is 127.5, cut to 127, which is 7F.
    EXPECT_THAT((std::vector{Int32Extender::ToSpacedString(-123456), Int32Extender::ToSpacedString(1234567),
                             Int32Extender::ToStringNoAlloc(12345), StringExtender::ToTitle("max_HPIronSkin"),
                             StringExtender::ToTitle("attackSpeed", 6), ColorExtender::ToHEX({1, 0.5f, 0, 1})}),
                testing::ElementsAre("-123 456", "1 234 567", "9999", "max HPIron Skin", "attack", "#FF7F00FF"));

    Node& top = Node::Create("T");
    Node& leaf = Node::Create("B", &Node::Create("A", &top));
    EXPECT_EQ(TransformExtender::GetRelativePath(leaf, &top), "A/B");
    // The top is not below the leaf, so there is no path.
    EXPECT_EQ(TransformExtender::GetRelativePath(top, &leaf), std::nullopt);

    // Distances between 4 and 5 lie within 0.5 of 4.5; the extra 0.001 is for rounding.
    for (int i = 0; i < 100; ++i) EXPECT_NEAR(Length(RandomUtils::InsideRingXZ({4, 5})), 4.5f, 0.501f);
    // An outer radius below the inner one gives the zero vector.
    EXPECT_EQ(RandomUtils::InsideRingXZ({1, 0}), Vec3());
}

}  // namespace

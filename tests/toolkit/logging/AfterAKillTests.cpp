#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <random>

#include "engine/core/Files.h"
#include "engine/host/Analytics.h"
#include "tests/support/Capture.h"
#include "tests/support/Child.h"
#include "tests/support/EngineTest.h"
#include "toolkit/logging/FileLogger.h"

using namespace engine;
using namespace toolkit;

namespace {

constexpr std::string_view Stamp = "[2026/03/02 12:00:00.000 (UTC+00:00)] ";
/// The lines of the page before its rows.
constexpr int HeadLines = 17;

/// Both log files as they stand.
struct Logs {
    std::string Page, Text;
    bool operator==(const Logs&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Logs& logs) {
    return out << "page of " << logs.Page.size() << " bytes, text of " << logs.Text.size();
}

class AfterAKillTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileLogger::Instance();
    }

    static std::string Read(const std::string& path) { return std::filesystem::exists(path) ? ReadFile(path) : ""; }
    static Logs Now() { return {Read(FileLogger::HtmlLogsPath()), Read(FileLogger::LogsPath())}; }
    static void Put(const Logs& logs) {
        Put(FileLogger::HtmlLogsPath(), logs.Page);
        Put(FileLogger::LogsPath(), logs.Text);
    }
    /// A new file each time: one emptied and written again is written out to the disk at once.
    static void Put(const std::filesystem::path& path, std::string_view bytes) {
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << bytes;
    }
    /// As the next launch finds the files.
    static void Launch() {
        FileLogger::Instance().SetEnabled(false);
        FileLogger::Instance().SetEnabled(true);
    }
};

// A seeded table of messages of every kind, with the characters that the page writes otherwise, bytes that are no
// UTF-8, and one message that holds the whole entry before it. Each is written for real; then each moment of its
// writing (the page takes the row, then the text the entry, a byte at a time) is made the state that a kill leaves,
// and the next launch must find the log as before the message or as after it, with the message whole in both.
TEST_F(AfterAKillTest, AKillAtAnyByteOfAnEntryLeavesTheNextLaunchWithTheSameWholeMessagesInBoth) {
    std::mt19937 random(32);
    const std::array<std::string_view, 14> pieces{
        "a",  "Z",    " ",        "<b>",      "&amp;", "\"",           "'",
        "\n", "\r\t", "\xC3\xA9", "\xC2\xA0", "\xC3Z", "\xE2\x82\xAC", "[2026/03/02"};
    const auto text = [&](int most) {
        std::string made;
        for (int i = static_cast<int>(random() % most); i > 0; --i) made += pieces[random() % pieces.size()];
        return made;
    };
    std::vector<Logs> after{{}};
    for (int i = 0; i < 9; ++i) {
        const auto type = static_cast<LogType>(random() % 5);
        if (i == 5) {
            Log::Write({type, after[i].Text.substr(after[i - 1].Text.size()), ""});
        } else {
            Log::Write({type, text(40), text(20)});
        }
        after.push_back(Now());
    }
    AllowErrors();

    for (std::size_t i = 1; i < after.size(); ++i) {
        const Logs &before = after[i - 1], &whole = after[i];
        const std::size_t row = whole.Page.size() - before.Page.size();
        for (std::size_t written = 0; written <= row + whole.Text.size() - before.Text.size(); ++written) {
            const std::size_t ofText = written > row ? written - row : 0;
            Put({whole.Page.substr(0, before.Page.size() + std::min(written, row)),
                 whole.Text.substr(0, before.Text.size() + ofText)});
            Launch();
            ASSERT_EQ(Now(), written < row ? before : whole) << "message " << i << ", " << written << " bytes written";
        }
    }

    // Still without room for the entry at launch, the message is lost from both, and that is told.
    const Logs &before = after[8], &whole = after[9];
    Put({whole.Page, before.Text + whole.Text[before.Text.size()]});
    Capture out(STDOUT_FILENO);
    {
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        const rlimit limit{before.Text.size() + 1, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        Launch();
        setrlimit(RLIMIT_FSIZE, &unlimited);
    }
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(out.Text(), fmt::format("Exception during logging to text file: Cannot write {}: File too large\n",
                                      FileLogger::LogsPath()));
}

// What the next launch cannot tell to be left by a kill, it leaves as it is: a page that is not ours, a row that was
// edited, and a text with an entry more than the page, as an older version wrote them (the text first), torn anywhere.
TEST_F(AfterAKillTest, FilesThatNoKillOfOursLeavesAreLeftAsTheyAre) {
    for (int i = 0; i < 3; ++i) Log::Warning("Entry {} <i>", i);
    const Logs three = Now();
    Log::Warning("Entry 3 <i>");
    const std::string entry = Now().Text.substr(three.Text.size());

    std::vector<Logs> foreign{{"<html><body>\n<p>Notes", three.Text},
                              {three.Page.substr(0, three.Page.size() - 19) + "&bogus;</div></td></tr>\n", three.Text}};
    for (std::size_t length = 1; length <= entry.size(); ++length) {
        foreign.push_back({three.Page, three.Text + entry.substr(0, length)});
    }
    for (const Logs& logs : foreign) {
        Put(logs);
        Launch();
        ASSERT_EQ(Now(), logs) << logs.Page.substr(0, 40);
    }
}

// An entry that fails (the text past a limit on its size) is cut back from the text first, so a kill between the two
// cuts leaves a row with a part of its entry, which the next launch makes whole, and never a part of an entry in the
// text without its row. The child is killed as it cuts back the text.
TEST_F(AfterAKillTest, AKillWhileAFailedEntryIsCutBackLeavesWhatTheNextLaunchMends) {
    // A page shorter than the text, so that the limit holds back the text only.
    Log::Info("{}", std::string(20000, 'x'));
    FileLogger::DeleteLogs(FileLogger::HtmlLogsPath());
    Log::Info("Entry A");
    const Logs before = Now();
    const ChildEnd end = RunInChild([&] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = before.Text.size() + 10;
        setrlimit(RLIMIT_FSIZE, &limit);
        Intercept(SYS_ftruncate, 1, static_cast<std::uint32_t>(before.Text.size()), SECCOMP_RET_KILL_PROCESS);
        Log::Info("Entry B");
    });
    ASSERT_TRUE(WIFSIGNALED(end.Status) && WTERMSIG(end.Status) == SIGSYS) << end.Out;
    ASSERT_EQ(Now().Text.size(), before.Text.size() + 10);

    Launch();
    const Logs after = Now();
    EXPECT_EQ(after.Text, before.Text + fmt::format("{}LOG | Entry B\n  \n", Stamp));
    EXPECT_THAT(after.Page, testing::StartsWith(before.Page));
    EXPECT_THAT(after.Page,
                testing::EndsWith(">Entry B<br><div class=\"log-message-stacktrace\">  </div></td></tr>\n"));
    EXPECT_EQ(std::ranges::count(after.Page, '\n'), std::ranges::count(before.Page, '\n') + 1);
}

// A child logs long entries to the same files until it is killed, as soon as the page has reached a seeded size:
// within a row, between a row and its entry, within the entry. Each next launch must find both files holding the same
// whole messages, in order, with none that was whole lost.
TEST_F(AfterAKillTest, AChildKilledAtSeededPointsOfItsWritingLeavesBothFilesLevelAtTheNextLaunch) {
    const auto padding = [](int number) {
        return std::string(number * 7919 % 30000, static_cast<char>('a' + number % 26));
    };
    const auto expectedText = [&](int count) {
        std::string text = "\xEF\xBB\xBF";
        for (int number = 0; number < count; ++number) {
            text += fmt::format("{}LOG | Entry {} {}\n  \n", Stamp, number, padding(number));
        }
        return text;
    };
    std::mt19937 random(32);
    int kept = 0, tornRows = 0, mended = 0;
    for (int kill = 0; kill < 30; ++kill) {
        const std::uintmax_t page = Read(FileLogger::HtmlLogsPath()).size();
        const std::uintmax_t until = page + random() % 200000;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (int number = kept;; ++number) Log::Info("Entry {} {}", number, padding(number));
        }
        std::error_code error;
        const auto start = std::chrono::steady_clock::now();
        while ((std::filesystem::file_size(FileLogger::HtmlLogsPath(), error) < until || error) &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << kill;
        const Logs left = Now();
        tornRows += !left.Page.empty() && left.Page.back() != '\n';
        Launch();

        const Logs level = Now();
        mended += level != left;
        const int rows = static_cast<int>(std::ranges::count(level.Page, '\n')) - HeadLines;
        ASSERT_GE(rows, kept) << kill;
        ASSERT_EQ(level.Text, expectedText(rows)) << kill;
        std::size_t end = level.Page.size();
        for (int number = rows - 1; number >= 0; --number) {
            const std::size_t start = level.Page.rfind('\n', end - 2) + 1;
            const std::string_view line = std::string_view(level.Page).substr(start, end - start);
            ASSERT_TRUE(line.starts_with(R"(<tr class="LOG">)")) << kill;
            ASSERT_TRUE(line.ends_with(fmt::format(
                ">Entry {} {}<br><div class=\"log-message-stacktrace\">  </div></td></tr>\n", number, padding(number))))
                << kill << " " << number;
            end = start;
        }
        kept = rows;
    }
    EXPECT_GT(mended, 5);
    std::cout << "Kills that left something to mend: " << mended << ", of which a torn row: " << tornRows << "\n";
}

// The usage events are lines: a kill at any byte of one leaves a part of it, which the next launch cuts back.
TEST_F(AfterAKillTest, AKillAtAnyByteOfAUsageEventLeavesOnlyWholeEventsAtTheNextLaunch) {
    const std::filesystem::path events = DataFolder() / "analytics.jsonl";
    Analytics::Send("first");
    const std::string one = ReadFile(events);
    Analytics::Send("second", Value::Object({{"text", "a\nb"}}));
    const std::string two = ReadFile(events);
    for (std::size_t length = 0; length <= two.size(); ++length) {
        Put(events, two.substr(0, length));
        Application::Stop();
        Application::Start(Options);
        ASSERT_EQ(ReadFile(events), length == two.size() ? two : length >= one.size() ? one : "") << length;
    }
}

}  // namespace

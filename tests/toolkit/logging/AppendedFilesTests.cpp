#include <fcntl.h>
#include <linux/seccomp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <csignal>
#include <random>
#include <regex>
#include <thread>

#include "engine/core/Files.h"
#include "engine/host/Analytics.h"
#include "engine/host/Settings.h"
#include "tests/support/Capture.h"
#include "tests/support/Child.h"
#include "tests/support/EngineTest.h"
#include "toolkit/logging/FileLogger.h"

using namespace engine;
using namespace toolkit;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr std::string_view Stamp = "[2026/03/02 12:00:00.000 (UTC+00:00)] ";

/// Files may grow to a limit on their size, as a full disk lets each file fill the end of its last block.
class SizeLimit {
public:
    explicit SizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_unlimited);
        const rlimit limit{bytes, _unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit() { setrlimit(RLIMIT_FSIZE, &_unlimited); }
    SizeLimit(const SizeLimit&) = delete;
    SizeLimit& operator=(const SizeLimit&) = delete;

private:
    rlimit _unlimited{};
};

std::uintmax_t SizeOf(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

std::string Resumed(int messages, int events) {
    return fmt::format("Logging to text file resumed, messages lost: {}, usage events lost: {}\n", messages, events);
}

class AppendTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileLogger::Instance();
    }

    std::filesystem::path Events() const { return DataFolder() / "analytics.jsonl"; }

    /// The numbers of the messages "Entry N" in the page's rows, each of which must be whole.
    static std::vector<int> Rows(const std::string& page) {
        std::vector<int> numbers;
        const std::regex row(R"(<tr class="LOG">.*>Entry (\d+) x*<br>.*</tr>)");
        std::istringstream lines(page.substr(page.find("<table><tbody>\n") + 15));
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            EXPECT_TRUE(std::regex_match(line, match, row)) << line;
            if (!match.empty()) numbers.push_back(std::stoi(match[1]));
        }
        return numbers;
    }
};

// Phases of a disk that is full, with a room for each file that stays as it is, and of one that has room again. While
// it stays full, short entries still fit: that must never be told as writing again.
TEST_F(AppendTest, AnOutageIsToldOnceAsItBeginsAndOnceWhenWritingHasHeldWithTheNumbersLost) {
    std::mt19937 random(28);
    std::string text;
    std::vector<int> messages, events;
    int number = 0, outages = 0, outagesThatFlap = 0, outageMessages = 0, outageEvents = 0;
    Log::Info("Entry 0 ");
    Analytics::Send("e", Value::Object({{"n", 0}}));
    text = fmt::format("{}LOG | Entry 0 \n  \n", Stamp);
    messages.push_back(0);
    events.push_back(0);
    for (int phase = 0; phase < 40; ++phase) {
        const bool isFull = phase % 2 == 0;
        // Either one file has a little room and the others none, or each has some, so that a file can take a short
        // entry after a long one failed there.
        const std::array sizes{SizeOf(FileLogger::LogsPath()), SizeOf(FileLogger::HtmlLogsPath()), SizeOf(Events())};
        const std::uintmax_t nearest = random() % 2 == 0 ? sizes[random() % 3] : std::ranges::max(sizes);
        Capture out(STDOUT_FILENO), errors(STDERR_FILENO);
        int lostMessages = 0, lostEvents = 0;
        bool isKeptAfterALoss = false;
        {
            std::optional<SizeLimit> limit;
            if (isFull) limit.emplace(nearest + random() % 600);
            for (int i = 0; i < 40; ++i) {
                const bool isEvent = isFull ? random() % 3 == 0 : i % 2 == 0;
                const std::string padding(random() % 400, 'x');
                if (isEvent) {
                    const std::uintmax_t before = SizeOf(Events());
                    Analytics::Send("e", Value::Object({{"n", ++number}, {"padding", padding}}));
                    if (SizeOf(Events()) > before) {
                        events.push_back(number);
                        isKeptAfterALoss |= lostMessages + lostEvents > 0;
                    } else {
                        ++lostEvents;
                    }
                } else {
                    const std::uintmax_t before = SizeOf(FileLogger::LogsPath());
                    Log::Info("Entry {} {}", ++number, padding);
                    if (SizeOf(FileLogger::LogsPath()) > before) {
                        messages.push_back(number);
                        isKeptAfterALoss |= lostMessages + lostEvents > 0;
                        text += fmt::format("{}LOG | Entry {} {}\n  \n", Stamp, number, padding);
                    } else {
                        ++lostMessages;
                    }
                }
            }
        }

        EXPECT_EQ(errors.Text(), "");
        if (isFull) {
            outages += lostMessages + lostEvents > 0;
            outagesThatFlap += isKeptAfterALoss;
            if (lostMessages + lostEvents == 0) {
                EXPECT_EQ(out.Text(), "") << phase;
            } else {
                EXPECT_THAT(out.Text(), StartsWith("Exception during logging to text file: Cannot write ")) << phase;
                EXPECT_THAT(out.Text(), HasSubstr(": File too large\n")) << phase;
                EXPECT_EQ(std::ranges::count(out.Text(), '\n'), 1) << out.Text();
            }
            outageMessages = lostMessages;
            outageEvents = lostEvents;
        } else {
            EXPECT_EQ(lostMessages + lostEvents, 0);
            EXPECT_EQ(out.Text(), outageMessages + outageEvents > 0 ? Resumed(outageMessages, outageEvents) : "")
                << phase;
        }

        // The two files of the log hold the same entries, and every file holds them whole.
        EXPECT_EQ(ReadFile(FileLogger::LogsPath()), "\xEF\xBB\xBF" + text);
        EXPECT_EQ(Rows(ReadFile(FileLogger::HtmlLogsPath())), messages);
        std::vector<int> sent;
        std::istringstream lines(ReadFile(Events()));
        for (std::string line; std::getline(lines, line);)
            sent.push_back(Value::Parse(line)["parameters"]["n"].AsInt());
        EXPECT_EQ(sent, events);
    }
    // The seed gives many outages, in many of which entries were still kept after the first was lost.
    EXPECT_GT(outages, 10);
    EXPECT_GT(outagesThatFlap, 5);
}

// Cut back only by the descriptor that was written: a link put at the path is never removed, and a file put there while
// an entry is written is neither padded nor cut.
TEST_F(AppendTest, ALinkOrAFilePutInPlaceOfTheLogIsLeftAsItIs) {
    for (const std::filesystem::path& target :
         {DataFolder() / "gone" / "Player.log", std::filesystem::path("/dev/full")}) {
        FileLogger::DeletePlayerLogs();
        std::filesystem::create_symlink(target, FileLogger::LogsPath());
        Capture out(STDOUT_FILENO);
        Log::Info("Lost");
        EXPECT_TRUE(std::filesystem::is_symlink(FileLogger::LogsPath())) << target;
        EXPECT_EQ(SizeOf(FileLogger::HtmlLogsPath()), 0) << target;

        std::filesystem::remove(FileLogger::LogsPath());
        Log::Info("Kept");
        EXPECT_THAT(out.Text(),
                    StartsWith(fmt::format(
                        "Exception during logging to text file: Cannot write {}: {}\n", FileLogger::LogsPath(),
                        target == "/dev/full" ? "No space left on device" : "No such file or directory")));
        EXPECT_THAT(out.Text(), testing::EndsWith(Resumed(1, 0)));
        EXPECT_EQ(ReadFile(FileLogger::LogsPath()), fmt::format("\xEF\xBB\xBF{}LOG | Kept\n  \n", Stamp));
        const std::string page = ReadFile(FileLogger::HtmlLogsPath());
        EXPECT_EQ(std::ranges::count(page, '\n'), 18) << page;  // The head and one row.
        EXPECT_THAT(page, testing::EndsWith(
                              R"(<td class="log-message">Kept<br><div class="log-message-stacktrace">  </div></td></tr>
)"));
    }

    // The text is a pipe that a reader leaves once it is full, so its write fails after the page took the row;
    // meanwhile another file is put in place of the page.
    Log::Info("Before");
    const std::string before = ReadFile(FileLogger::HtmlLogsPath());
    std::filesystem::create_hard_link(FileLogger::HtmlLogsPath(), DataFolder() / "Player.html.kept");
    std::filesystem::remove(FileLogger::LogsPath());
    ASSERT_EQ(mkfifo(FileLogger::LogsPath().c_str(), 0600), 0);
    std::signal(SIGPIPE, SIG_IGN);
    std::thread reader([&] {
        // Opened once the logger opens the text, which it does after the page is written.
        const int end = open(FileLogger::LogsPath().c_str(), O_RDONLY);
        WriteFile(FileLogger::HtmlLogsPath(), "Another file\n");
        close(end);
    });
    Log::Info("{}", std::string(1 << 20, 'x'));
    reader.join();
    std::signal(SIGPIPE, SIG_DFL);
    EXPECT_EQ(ReadFile(FileLogger::HtmlLogsPath()), "Another file\n");
    EXPECT_EQ(ReadFile(DataFolder() / "Player.html.kept"), before);
}

TEST_F(AppendTest, AnEntryThatTheDiskTakesOnlyPartOfIsCutOffAndTheNextStartsCleanly) {
    const auto read = [](const std::string& path) { return std::filesystem::exists(path) ? ReadFile(path) : ""; };
    for (const bool isFirst : {true, false}) {
        FileLogger::DeletePlayerLogs();
        if (!isFirst) Log::Info("Before");
        const std::string text = read(FileLogger::LogsPath()), page = read(FileLogger::HtmlLogsPath());
        {
            // Files may grow by a few bytes only, so the page's row is written in part before the write fails.
            const SizeLimit limit(page.size() + 20);
            Log::Info("{}", std::string(100, 'x'));
        }
        EXPECT_EQ(read(FileLogger::LogsPath()), text);
        EXPECT_EQ(read(FileLogger::HtmlLogsPath()), page);

        Log::Info("After");
        EXPECT_EQ(ReadFile(FileLogger::LogsPath()),
                  text + (isFirst ? "\xEF\xBB\xBF" : "") + std::string(Stamp) + "LOG | After\n  \n");
        const std::string after = ReadFile(FileLogger::HtmlLogsPath());
        EXPECT_THAT(after, StartsWith(page + (isFirst ? "\xEF\xBB\xBF<html><head>\n" : "<tr class=\"LOG\">")));
        EXPECT_THAT(after, testing::EndsWith(">After<br><div class=\"log-message-stacktrace\">  </div></td></tr>\n"));
        EXPECT_EQ(std::ranges::count(after, '\n'), std::ranges::count(page, '\n') + (isFirst ? 18 : 1));
    }
}

// Nothing in the test asks for the signal that a write past the limit raises: the game itself must not end by it.
TEST_F(AppendTest, AWritePastTheSizeLimitFailsAsOnAFullDiskAndTheGameGoesOn) {
    Log::Info("Before");
    Capture out(STDOUT_FILENO);
    {
        const SizeLimit limit(1);
        Settings::SetInt("gold", 7);
        RunFrames(3);
        Analytics::Send("e");
    }
    EXPECT_EQ(out.Text(), fmt::format("Exception during logging to text file: Cannot write {}: File too large\n"
                                      "The settings could not be saved, and will be tried again. {}: the limit on "
                                      "file size, 1 bytes, leaves it no room\n",
                                      FileLogger::HtmlLogsPath(), (DataFolder() / "settings.db").string()));

    Capture outAfter(STDOUT_FILENO);
    RunFrames(3);
    Log::Info("{}", std::string(1000, 'x'));
    for (int twice = 0; twice < 2; ++twice) Analytics::Send("e");
    EXPECT_THAT(outAfter.Text(), StartsWith("Logging to text file resumed, messages lost: "));
    EXPECT_THAT(outAfter.Text(), testing::EndsWith(", usage events lost: 1\n"));
    Settings::Close();
    Settings::Open(DataFolder());
    EXPECT_EQ(Settings::GetInt("gold"), 7);
}

// What a file owes an outage is what its last failure tried to write, whether the write failed or the opening: a file
// that has taken less since has not shown that writing holds again, whatever its room did meanwhile.
TEST_F(AppendTest, AnOutageEndsOnlyOnceEachFileTookAsMuchAsItsLastFailureTried) {
    // The room that the file may grow by, or none, or no file that can be opened.
    constexpr int Unlimited = -1, Unopenable = -2;
    enum Said { Nothing, Begins, Ends };
    struct Step {
        int Room, Padding;
        bool IsKept;
        Said Told;
    };
    const std::vector<std::vector<Step>> cases{
        // A longer entry fails after a room that grew a little: a shorter one that fits after it is not enough.
        {{50, 100, false, Begins},
         {600, 1000, false, Nothing},
         {600, 300, true, Nothing},
         {Unlimited, 1000, true, Ends}},
        {{Unopenable, 1000, false, Begins}, {Unlimited, 100, true, Nothing}, {Unlimited, 1000, true, Ends}},
    };
    for (const std::vector<Step>& steps : cases) {
        Analytics::Send("e");
        int lost = 0;
        for (const Step& step : steps) {
            if (step.Room == Unopenable) {
                std::filesystem::remove(Events());
                std::filesystem::create_symlink(DataFolder() / "gone" / "e", Events());
            }
            const std::uintmax_t before = SizeOf(Events());
            Capture out(STDOUT_FILENO);
            {
                std::optional<SizeLimit> limit;
                if (step.Room >= 0) limit.emplace(before + step.Room);
                Analytics::Send("e", Value::Object({{"padding", std::string(step.Padding, 'x')}}));
            }
            if (step.Room == Unopenable) std::filesystem::remove(Events());
            lost += !step.IsKept;
            EXPECT_EQ(SizeOf(Events()) > before, step.IsKept) << step.Padding;
            const std::string said = out.Text();
            if (step.Told == Begins) {
                EXPECT_THAT(said, StartsWith(fmt::format("Exception during logging to text file: Cannot write {}: ",
                                                         Events().string())));
            } else {
                EXPECT_EQ(said, step.Told == Ends ? Resumed(0, lost) : "") << step.Padding;
            }
        }
        std::filesystem::remove(Events());
    }
}

// A file whose writes take nothing, as a device may answer, fails the entry as a full disk would, instead of being
// tried for ever: in a child, whose writes to the page are answered so.
TEST_F(AppendTest, AWriteThatTakesNothingFailsTheEntry) {
    const ChildEnd end = RunInChild([] {
        // The page is opened first, at the lowest free descriptor.
        const int lowest = open("/dev/null", O_RDONLY);
        close(lowest);
        Intercept(SYS_write, 0, static_cast<std::uint32_t>(lowest), SECCOMP_RET_ERRNO | 0);
        Log::Info("Taken by nothing");
    });
    EXPECT_FALSE(end.IsTimedOut);
    EXPECT_EQ(end.Out, fmt::format("Exception during logging to text file: Cannot write {}: No space left on device\n",
                                   FileLogger::HtmlLogsPath()));
}

}  // namespace

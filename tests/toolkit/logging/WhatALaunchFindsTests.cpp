// Whatever a launch finds at the paths of the files that the game appends to, it goes on, reading and holding little.
#include <fcntl.h>
#include <linux/seccomp.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <fstream>
#include <regex>

#include "engine/core/Files.h"
#include "engine/host/Analytics.h"
#include "tests/support/Child.h"
#include "tests/support/EngineTest.h"
#include "toolkit/logging/FileLogger.h"

using namespace engine;
using namespace toolkit;

namespace {

namespace fs = std::filesystem;

/// A tail as a power cut or another program can leave it; the file is sparse, so it is made at once.
constexpr off_t HugeTail = 300 << 20;
/// Far above what the launch itself needs, far below a tail held whole.
constexpr long MostGrowthKB = 100 << 10;

enum class Found {
    PipeWithoutReader,
    PipeWithReader,
    Folder,
    LinkToZeros,
    ZeroTail,
    AnotherProgramsZeros,
    LongGarbage,
    TornLongLine
};
/// What the launch leaves there: the same thing untouched (no regular file), the file's own entries with what follows
/// them cut, or the file as it was with the launch's entries appended.
enum class Outcome { Untouched, Cut, Kept };

struct Case {
    Found What;
    /// For the log, its page and the usage events.
    std::array<Outcome, 3> Left;
};

long StatusKB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stol(line.substr(line.find(':') + 1));
    }
    return -1;
}

void Extend(const fs::path& path, off_t by, std::string_view last = "") {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    struct stat status{};
    fstat(descriptor, &status);
    ASSERT_EQ(ftruncate(descriptor, status.st_size + by), 0);
    ASSERT_EQ(pwrite(descriptor, last.data(), last.size(), status.st_size + by), std::ssize(last));
    close(descriptor);
}

char ByteAt(const fs::path& path, std::uintmax_t offset) {
    char byte = 0;
    const int descriptor = open(path.c_str(), O_RDONLY);
    EXPECT_EQ(pread(descriptor, &byte, 1, static_cast<off_t>(offset)), 1);
    close(descriptor);
    return byte;
}

class WhatALaunchFindsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileLogger::Instance();
        // One entry each: with no row before it, a text that cannot be read would look empty, and so lacking it.
        Log::Info("Entry");
        Analytics::Send("entry");
    }

    std::array<fs::path, 3> Paths() const {
        return {FileLogger::LogsPath(), FileLogger::HtmlLogsPath(), DataFolder() / "analytics.jsonl"};
    }

    /// A launch on the data folder as it stands, in a child, after `first`: what it wrote, and how much its memory grew
    /// at most.
    std::pair<ChildEnd, long> Launch(const std::function<void()>& first = [] {}) {
        Application::Stop();
        const ChildEnd end = RunInChild(
            [&] {
                first();
                const long before = StatusKB("VmRSS");
                // From here on the peak counts from what the child holds now.
                std::ofstream("/proc/self/clear_refs") << "5";
                Application::Start(Options);
                FileLogger::Instance();
                Log::Info("Launched");
                Analytics::Send("launched");
                std::printf("Grew by %ld kB\n", StatusKB("VmHWM") - before);
            },
            20);
        Application::Start(Options);
        std::smatch grown;
        const bool isTold = std::regex_search(end.Out, grown, std::regex("Grew by (-?\\d+) kB"));
        return {end, isTold ? std::stol(grown[1]) : -1};
    }
};

// For each kind of thing, at each of the three paths in turn: the launch ends, its memory stays far below the tail,
// and it leaves what it found as the rule in `AppendedFiles` says.
TEST_F(WhatALaunchFindsTest, NothingAtTheFilesPathsHangsTheLaunchOrFillsItsMemory) {
    using enum Outcome;
    const std::vector<Case> cases{
        {Found::PipeWithoutReader, {Untouched, Untouched, Untouched}},
        {Found::PipeWithReader, {Untouched, Untouched, Untouched}},
        {Found::Folder, {Untouched, Untouched, Untouched}},
        {Found::LinkToZeros, {Untouched, Untouched, Untouched}},
        {Found::ZeroTail, {Cut, Cut, Cut}},
        // Every file at the path of the usage events is taken as the game's.
        {Found::AnotherProgramsZeros, {Kept, Kept, Cut}},
        {Found::LongGarbage, {Kept, Kept, Kept}},
        // The text is mended only from its page, and is otherwise left as it is.
        {Found::TornLongLine, {Kept, Cut, Cut}},
    };
    const std::array<std::string, 3> whole{ReadFile(Paths()[0]), ReadFile(Paths()[1]), ReadFile(Paths()[2])};
    for (const Case& c : cases) {
        for (std::size_t file = 0; file < 3; ++file) {
            const fs::path path = Paths()[file];
            SCOPED_TRACE(fmt::format("case {} at {}", static_cast<int>(c.What), path.filename().string()));
            for (std::size_t other = 0; other < 3; ++other) {
                fs::remove_all(Paths()[other]);
                WriteFile(Paths()[other], whole[other]);
            }
            fs::remove(path);
            int reader = -1;
            switch (c.What) {
                case Found::PipeWithoutReader: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); break;
                case Found::PipeWithReader:
                    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
                    // As one follows a log: the reader is there before the launch.
                    reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
                    break;
                case Found::Folder: fs::create_directory(path); break;
                case Found::LinkToZeros: fs::create_symlink("/dev/zero", path); break;
                case Found::ZeroTail:
                    WriteFile(path, whole[file]);
                    Extend(path, HugeTail);
                    break;
                case Found::AnotherProgramsZeros: Extend(path, HugeTail); break;
                case Found::LongGarbage:
                    WriteFile(path, whole[file]);
                    Extend(path, HugeTail, "x");
                    break;
                case Found::TornLongLine: WriteFile(path, whole[file] + std::string(2 << 20, 'x')); break;
            }
            const fs::file_status found = fs::symlink_status(path);
            const std::uintmax_t size = fs::is_regular_file(found) ? fs::file_size(path) : 0;

            const auto [end, grown] = Launch();
            if (end.IsTimedOut || !WIFEXITED(end.Status) || WEXITSTATUS(end.Status) != 0) {
                ADD_FAILURE() << (end.IsTimedOut ? "The launch never ended. " : "The launch failed. ") << end.Out;
                if (reader >= 0) close(reader);
                continue;
            }
            EXPECT_GE(grown, 0) << end.Out;
            EXPECT_LT(grown, MostGrowthKB);

            // The other two hold all that they held.
            for (std::size_t other = 0; other < 3; ++other) {
                if (other != file) EXPECT_THAT(ReadFile(Paths()[other]), testing::StartsWith(whole[other])) << other;
            }
            switch (c.Left[file]) {
                case Untouched: EXPECT_EQ(fs::symlink_status(path).type(), found.type()); break;
                case Cut: {
                    // The entries that it held, whole, and the launch's after them.
                    const std::string now = ReadFile(path),
                                      held = c.What == Found::AnotherProgramsZeros ? "" : whole[file];
                    EXPECT_EQ(now.substr(0, held.size()), held);
                    EXPECT_TRUE(now.ends_with("\n")) << now.substr(now.size() - std::min<std::size_t>(now.size(), 99));
                    EXPECT_EQ(now.find('\0'), std::string::npos);
                    EXPECT_EQ(now.find("xx"), std::string::npos);
                    break;
                }
                case Kept:
                    EXPECT_GT(fs::file_size(path), size);
                    EXPECT_EQ(ByteAt(path, size - 1), c.What == Found::AnotherProgramsZeros ? '\0' : 'x');
                    break;
            }
            if (reader >= 0) {
                // It took what was written while the launch had it open.
                std::string bytes(64, '\0');
                bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(read(reader, bytes.data(), bytes.size()), 0)));
                EXPECT_THAT(bytes, testing::StartsWith(file == 2 ? "{" : "\xEF\xBB\xBF"));
                close(reader);
            }
        }
    }
}

// What is no regular file is looked at, never opened to be read or cut: in a child that ends at any opening with the
// flags of the files that it mends, the other two files being absent.
TEST_F(WhatALaunchFindsTest, NothingButARegularFileIsOpenedToBeMended) {
    for (const Found what : {Found::PipeWithoutReader, Found::Folder, Found::LinkToZeros}) {
        for (const fs::path& path : Paths()) {
            SCOPED_TRACE(fmt::format("case {} at {}", static_cast<int>(what), path.filename().string()));
            for (const fs::path& other : Paths()) fs::remove_all(other);
            if (what == Found::PipeWithoutReader) ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
            if (what == Found::Folder) fs::create_directory(path);
            if (what == Found::LinkToZeros) fs::create_symlink("/dev/zero", path);
            const auto [end, grown] = Launch(
                [] { Intercept(SYS_openat, 2, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, SECCOMP_RET_KILL_PROCESS); });
            EXPECT_TRUE(WIFEXITED(end.Status) && WEXITSTATUS(end.Status) == 0) << end.Status << " " << end.Out;
        }
    }
}

}  // namespace

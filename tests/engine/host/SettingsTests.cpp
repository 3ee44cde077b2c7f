#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/host/Settings.h"
#include "tests/support/Capture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SettingsFileEdit.h"

using namespace engine;

namespace {

class SettingsTest : public EngineTest {
protected:
    void Relaunch(double lockWait = Settings::LockWait) {
        Settings::Close();
        Settings::Open(DataFolder(), lockWait);
    }
    static std::string TextOfFrame(int frame) { return std::string(20000, 'a' + frame % 26); }
    static int CountOf(std::string_view text, std::string_view part) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    /// The owner of a folder may write in it whatever its permissions while it holds the capabilities of an
    /// administrator, as tests often do. This gives them up, opens the folder, and exits 1 with the refusal.
    [[noreturn]] static void OpenAsAPlayer(const std::filesystem::path& folder) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
        if (syscall(SYS_capset, &header, none) != 0) std::exit(2);
        try {
            Settings::Open(folder);
        } catch (const std::exception& error) {
            std::fputs(error.what(), stderr);
            std::exit(1);
        }
        std::exit(0);
    }
};

TEST_F(SettingsTest, ValuesComeBackAfterARelaunchAndASecondInstanceIsRefused) {
    const std::string awkward("'); DROP TABLE settings;\0é", 27);
    Settings::SetString("text", awkward);
    // Another tool may store a number as its text, or the other way round.
    Settings::SetString("digits", "-12");
    Settings::SetString("words", "12 apples");
    Settings::SetInt("number", 7);
    Settings::SetInt("gone", 1);
    RunFrames();
    Settings::DeleteKey("gone");
    Relaunch();
    EXPECT_EQ(Settings::GetString("text"), awkward);
    EXPECT_EQ(Settings::GetInt("digits", 1), -12);
    EXPECT_EQ(Settings::GetInt("words", -1), -1);
    EXPECT_EQ(Settings::GetString("number"), "7");
    EXPECT_FALSE(Settings::HasKey("gone"));
    // Nor does a number too large for an int read as another number.
    EditSettingsFile(DataFolder(), "INSERT INTO settings VALUES('large', 1099511627776)");
    EXPECT_EQ(Settings::GetString("large"), "1099511627776");
    EXPECT_EQ(Settings::GetInt("large", -1), -1);

    EXPECT_THAT([&] { Settings::Open(DataFolder()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

TEST_F(SettingsTest, AFolderThatCannotBeUsedIsRefusedWithWhatIsWrongAndWhere) {
    namespace fs = std::filesystem;
    struct Case {
        std::string Arranged, Complaint;
        std::function<fs::path(const fs::path& data)> Arrange;
    };
    const std::vector<Case> cases{
        {"linked", "it is a link to",
         [](const fs::path& data) {
             fs::create_symlink(data / "gone", data / "linked");
             return data / "linked";
         }},
        {"looped", "it is a link that leads back to itself",
         [](const fs::path& data) {
             fs::create_symlink("looped", data / "looped");
             return data / "looped";
         }},
        {"settings.db", "it is a folder",
         [](const fs::path& data) {
             fs::create_directory(data / "settings.db");
             return data;
         }},
        {"settings.lock", "it is a folder",
         [](const fs::path& data) {
             fs::create_directory(data / "settings.lock");
             return data;
         }},
        // What the library would wait on, or call an I/O error: beside a sound file, or in place of the copy that
        // would take over from a missing one.
        {"settings.db", "it is a pipe",
         [](const fs::path& data) {
             mkfifo((data / "settings.db").c_str(), 0644);
             return data;
         }},
        {"settings.db-wal", "it is a pipe",
         [&](const fs::path& data) {
             fs::copy_file(DataFolder() / "settings.db", data / "settings.db");
             mkfifo((data / "settings.db-wal").c_str(), 0644);
             return data;
         }},
        {"settings.db-shm", "it is a device",
         [&](const fs::path& data) {
             fs::copy_file(DataFolder() / "settings.db", data / "settings.db");
             fs::create_symlink("/dev/zero", data / "settings.db-shm");
             return data;
         }},
        {"settings.good.db", "it is a pipe",
         [](const fs::path& data) {
             mkfifo((data / "settings.good.db").c_str(), 0644);
             return data;
         }},
        {"settings.lock", "it is a device",
         [](const fs::path& data) {
             fs::create_symlink("/dev/null", data / "settings.lock");
             return data;
         }},
    };
    for (const Case& c : cases) {
        Settings::Close();
        const fs::path data = DataFolder() / "data";
        fs::remove_all(data);
        fs::create_directory(data);
        const fs::path folder = c.Arrange(data);
        EXPECT_THAT([&] { Settings::Open(folder); },
                    testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                        testing::HasSubstr((data / c.Arranged).string() + ": "), testing::HasSubstr(c.Complaint))))
            << c.Arranged;
    }
    Relaunch();
}

TEST_F(SettingsTest, AFolderThatTheGameMayNotWriteInIsNamedSo) {
    namespace fs = std::filesystem;
    const fs::path fresh = DataFolder() / "fresh";
    fs::create_directory(fresh);
    Settings::Close();
    for (const fs::path& folder : {fresh, DataFolder()}) {
        fs::permissions(folder, fs::perms::all, fs::perm_options::remove);
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::add);
        EXPECT_EXIT(OpenAsAPlayer(folder), testing::ExitedWithCode(1),
                    "Cannot save in " + folder.string() + ": the game may not write in it")
            << folder;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    }
    Relaunch();
}

TEST_F(SettingsTest, AProcessKilledAtAnyMomentLeavesOneWholeFrame) {
    int lastFrame = 0;
    Settings::SetString("text", TextOfFrame(0));
    for (int round = 0; round < 60 || (lastFrame == 0 && round < 2000); ++round) {
        Settings::Close();
        const pid_t child = fork();
        if (child == 0) {
            Settings::Open(DataFolder());
            for (int frame = lastFrame + 1;; ++frame) {
                Settings::SetInt("first", frame);
                Settings::SetString("text", TextOfFrame(frame));
                Settings::SetInt("last", frame);
                Settings::EndFrame();
            }
        }
        usleep(Random().Range(0, 40000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Settings::Open(DataFolder());
        ASSERT_GE(Settings::GetInt("first"), lastFrame);
        lastFrame = Settings::GetInt("first");
        ASSERT_EQ(Settings::GetInt("last"), lastFrame);
        ASSERT_EQ(Settings::GetString("text"), TextOfFrame(lastFrame));
    }
    EXPECT_GT(lastFrame, 0);
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndTheGoodCopyTakesOver) {
    Settings::SetInt("gold", 7);
    Relaunch();
    Settings::Close();
    const std::string sound = ReadFile(DataFolder() / "settings.db");
    ExpectError("set aside");

    int number = 0;
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, sound.size() / 2), std::string()}) {
        WriteFile(DataFolder() / "settings.db", damaged);
        Settings::Open(DataFolder());
        EXPECT_EQ(Settings::GetInt("gold"), 7);
        EXPECT_EQ(ReadFile(DataFolder() / fmt::format("settings.db.damaged-{}", ++number)), damaged);
        Settings::Close();
    }
}

}  // namespace

// An editor with the file open in exclusive mode, or a program part way through a write, is waited for at opening
// and at closing, also after a save in play failed for it, and past the wait named. What closing cannot save is lost.
TEST_F(SettingsTest, ALockIsWaitedForAtOpeningAndAtClosingAndNamedPastTheWait) {
    constexpr double Wait = 0.5, Short = 0.1, Long = 1.5;
    struct Case {
        const char* Holder;
        std::string Take, Release;
        bool AtOpening;
        int Theirs;
    };
    const std::vector<Case> cases{
        {"exclusive mode",
         "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; INSERT OR REPLACE INTO settings VALUES('theirs', 1); "
         "COMMIT",
         "", true, 1},
        {"a write", "BEGIN IMMEDIATE; INSERT OR REPLACE INTO settings VALUES('theirs', 2)", "COMMIT", false, 2},
    };
    const std::string held = (DataFolder() / "settings.db").string() + ": another program holds it";
    ExpectError("could not be saved before closing; the last changes are lost. " + held);
    Relaunch(Wait);
    int ours = 0;
    for (const Case& c : cases) {
        for (const double seconds : {Short, Long}) {
            SCOPED_TRACE(fmt::format("{} held for {} s", c.Holder, seconds));
            Settings::SetInt("ours", ++ours);
            if (c.AtOpening) Settings::Close();
            const pid_t holder = HoldSettingsFile(DataFolder(), c.Take, seconds, c.Release);
            if (!c.AtOpening) {
                RunFrames();
                EXPECT_TRUE(WasLogged("could not be saved, and will be tried again. " + held));
                Settings::Close();
            } else if (seconds < Wait) {
                Settings::Open(DataFolder(), Wait);
            } else {
                EXPECT_THAT([&] { Settings::Open(DataFolder(), Wait); },
                            testing::ThrowsMessage<std::runtime_error>(
                                testing::HasSubstr("Cannot save in " + DataFolder().string() + ": " + held +
                                                   "; close it, then start the game again")));
            }
            int status = -1;
            waitpid(holder, &status, 0);
            EXPECT_EQ(status, 0);
            Relaunch(Wait);
            const bool isLost = !c.AtOpening && seconds > Wait;
            EXPECT_EQ(Settings::GetInt("ours"), isLost ? ours - 1 : ours);
            EXPECT_EQ(Settings::GetInt("theirs"), c.Theirs);
            if (isLost) --ours;
        }
    }
}

// As a tool that syncs or backs up the folder may: another program takes the file for a write again and again, and
// lets go only briefly. Play never waits for it, each time it lets go the game's changes go in, and what either side
// stored survives. Saving being held up is told once as it begins and once as it ends, in the log and on the standard
// output.
TEST_F(SettingsTest, PlayNeverWaitsForAnotherProgramThatHoldsTheFileAndLetsGoBriefly) {
    constexpr int Times = 3;
    constexpr double Held = 4, Free = 0.1, FramePeriod = 1.0 / 60;
    Place(R"({"FileLogger": {}})");
    Settings::SetInt("ours", 0);
    RunFrames();
    Capture out(STDOUT_FILENO);
    // Each time it takes hold, it counts the times in "theirs" and notes under "seen.N" what it finds of ours.
    const pid_t holder = HoldSettingsFile(
        DataFolder(),
        "BEGIN IMMEDIATE; "
        "INSERT OR REPLACE INTO settings SELECT 'theirs', COUNT(*) + 1 FROM settings WHERE key LIKE 'seen.%'; "
        "INSERT INTO settings SELECT 'seen.' || (SELECT value FROM settings WHERE key = 'theirs'), value "
        "FROM settings WHERE key = 'ours'",
        Held, "COMMIT", Times, Free);
    int ours = 0, status = -1;
    double longest = 0;
    while (waitpid(holder, &status, WNOHANG) == 0) {
        Settings::SetInt("ours", ++ours);
        const auto start = std::chrono::steady_clock::now();
        RunFrames();
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::duration<double>(FramePeriod));
    }
    RunFrames();
    const std::string told = out.Text();
    EXPECT_EQ(status, 0);
    EXPECT_LT(longest, Settings::LockWait / 10);

    Relaunch();
    EXPECT_EQ(Settings::GetInt("ours"), ours);
    EXPECT_EQ(Settings::GetInt("theirs"), Times);
    for (int time = 2; time <= Times; ++time) {
        EXPECT_GT(Settings::GetInt(fmt::format("seen.{}", time)), Settings::GetInt(fmt::format("seen.{}", time - 1)))
            << "the game's changes did not go in while the file was free before the take " << time;
    }
    const std::string log = ReadFile(DataFolder() / "Player.log");
    for (const std::string& line : {"The settings could not be saved, and will be tried again. " +
                                        (DataFolder() / "settings.db").string() + ": another program holds it\n",
                                    std::string("The settings are saved again\n")}) {
        EXPECT_EQ(CountOf(told, line), Times) << line << told;
        EXPECT_EQ(CountOf(log, line), Times) << line;
    }
}

// Closing waits as opening does, after the frames that failed; when it gives up, the log still says so.
TEST_F(SettingsTest, ChangesThatClosingCannotSaveAreToldInThePlayersLog) {
    Place(R"({"FileLogger": {}})");
    Relaunch(0.2);
    Settings::SetInt("ours", 1);
    const pid_t holder = HoldSettingsFile(
        DataFolder(), "BEGIN IMMEDIATE; INSERT OR REPLACE INTO settings VALUES('theirs', 1)", 1, "COMMIT");
    RunFrames();
    ExpectError("the last changes are lost");
    Application::Stop();
    waitpid(holder, nullptr, 0);
    EXPECT_THAT(
        ReadFile(DataFolder() / "Player.log"),
        testing::HasSubstr("ERROR | The settings could not be saved before closing; the last changes are lost. " +
                           (DataFolder() / "settings.db").string() + ": another program holds it"));
    Application::Start(Options);
}

// A limit on file size that leaves no room for the settings is named, with the file that it stops: a launch that cannot
// make or open settings.db ends, one that cannot copy it plays on, and a save in play is tried again until it lands.
// Nothing of a copy is left behind.
TEST_F(SettingsTest, ALimitOnFileSizeIsNamedWithTheFileThatItStops) {
    namespace fs = std::filesystem;
    constexpr rlim_t Small = 4096, BelowLargeFile = 100'000;
    const auto noRoom = [](rlim_t bytes) {
        return fmt::format(": the limit on file size, {} bytes, leaves it no room", bytes);
    };
    const fs::path db = DataFolder() / "settings.db", goodCopy = DataFolder() / "settings.good.db";
    rlimit normal;
    getrlimit(RLIMIT_FSIZE, &normal);
    const auto limit = [&](rlim_t bytes) {
        const rlimit small{bytes, normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    };
    const auto lift = [&] { setrlimit(RLIMIT_FSIZE, &normal); };
    const auto expectNoDraft = [&] {
        for (const fs::path& file : {db, goodCopy}) {
            EXPECT_FALSE(fs::exists(file.string() + ".part")) << file;
            EXPECT_FALSE(fs::exists(file.string() + ".part-journal")) << file;
        }
    };

    // A first launch.
    Settings::Close();
    for (const fs::path& file : {db, goodCopy}) fs::remove(file);
    limit(Small);
    EXPECT_THAT([&] { Settings::Open(DataFolder()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                    "Cannot save in " + DataFolder().string() + ": " + db.string() + noRoom(Small))));
    lift();
    EXPECT_FALSE(fs::exists(db));
    expectNoDraft();

    // A launch on settings larger than the limit, which can be read but not copied.
    Settings::Open(DataFolder());
    Settings::SetString("large", std::string(2 * BelowLargeFile, 'x'));
    Settings::Close();
    limit(BelowLargeFile);
    ExpectError("No fresh copy of the settings could be kept. " + goodCopy.string() + noRoom(BelowLargeFile));
    Settings::Open(DataFolder());
    lift();
    expectNoDraft();
    Settings::DeleteKey("large");
    Relaunch();

    // A save in play.
    limit(Small);
    Settings::SetInt("gold", 7);
    RunFrames();
    EXPECT_TRUE(WasLogged("could not be saved, and will be tried again. " + db.string() + noRoom(Small)));
    lift();
    RunFor(1.5);
    EXPECT_TRUE(WasLogged("The settings are saved again"));
    Relaunch();
    EXPECT_EQ(Settings::GetInt("gold"), 7);
}

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/host/Settings.h"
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

TEST_F(SettingsTest, AWriteThatFailsIsLoggedAndTriedAgain) {
    rlimit normal;
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit full{1, normal.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    Settings::SetInt("gold", 7);
    RunFrames(3);
    setrlimit(RLIMIT_FSIZE, &normal);
    ExpectError("could not be saved");

    Relaunch();
    EXPECT_EQ(Settings::GetInt("gold"), 7);
}

}  // namespace

// An editor with the file open in exclusive mode, or a program part way through a write: the game waits for it, at
// opening and at each save, and past the wait says that another program holds the file. Nothing is lost either way.
TEST_F(SettingsTest, ALockThatAnotherProgramHoldsIsWaitedForAndNamedPastTheWait) {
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
    ExpectError("could not be saved, and will be tried again. " + (DataFolder() / "settings.db").string() +
                ": another program holds it");
    Relaunch(Wait);
    int ours = 0;
    for (const Case& c : cases) {
        for (const double held : {Short, Long}) {
            SCOPED_TRACE(fmt::format("{} held for {} s", c.Holder, held));
            Settings::SetInt("ours", ++ours);
            if (c.AtOpening) Settings::Close();
            const pid_t holder = HoldSettingsFile(DataFolder(), c.Take, held, c.Release);
            if (!c.AtOpening) {
                RunFrames();
            } else if (held < Wait) {
                Settings::Open(DataFolder(), Wait);
            } else {
                EXPECT_THAT(
                    [&] { Settings::Open(DataFolder(), Wait); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                        "Cannot save in " + DataFolder().string() + ": " + (DataFolder() / "settings.db").string() +
                        ": another program holds it; close it, then start the game again")));
            }
            int status = -1;
            waitpid(holder, &status, 0);
            EXPECT_EQ(status, 0);
            // A failed save is tried again a second later.
            if (!c.AtOpening) RunFor(1.5);
            Relaunch(Wait);
            EXPECT_EQ(Settings::GetInt("ours"), ours);
            EXPECT_EQ(Settings::GetInt("theirs"), c.Theirs);
        }
    }
}

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <linux/seccomp.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/Files.h"
#include "engine/host/Settings.h"
#include "engine/host/SettingsFile.h"
#include "tests/support/Child.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SettingsFileEdit.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsFaultTest : public EngineTest {
protected:
    static std::string TextOfFrame(int frame) { return std::string(20000, 'a' + frame % 26); }
    static bool Run(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()) == 0; }
    /// What the command writes, less its last line feed; empty when it fails.
    static std::string Capture(const std::string& command) {
        std::string out;
        if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
            for (char bytes[256]; std::fgets(bytes, sizeof bytes, pipe);) out += bytes;
            if (pclose(pipe) != 0) out.clear();
        }
        if (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }
    fs::path File(const char* suffix = "") const { return DataFolder().string() + "/settings.db" + suffix; }
    /// A folder of its own, on a file system of `bytes` that lives as long as the calling child does.
    static fs::path SmallDisk(const fs::path& folder, int bytes) {
        fs::create_directories(folder);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("small", folder.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) != 0) {
            throw std::runtime_error("no file system can be mounted here");
        }
        return folder;
    }
};

// As when the kernel turns a failing file system read-only, or a tool marks the files so that nothing may change
// them: at seeded moments of a run of saves, some of the files become immutable for some frames, after their pages
// were written out, so that a write through the log's mapped index would be refused by the kernel. Play goes on,
// saving is held up with the usual line and goes on once they can be written again, and every change lands.
TEST_F(SettingsFaultTest, FilesThatTurnUnwritableDuringPlayHoldSavingUpUntilTheyCanBeWrittenAgain) {
    const std::vector<fs::path> files{File(), File("-wal"), File("-shm")};
    Settings::SetString("text", TextOfFrame(0));
    RunFrames();
    if (!Run("chattr +i " + File().string()) || !Run("chattr -i " + File().string())) {
        GTEST_SKIP() << "files cannot be marked immutable here";
    }
    std::mt19937 random(36);
    int ours = 0, times = 0;
    for (; times < 8; ++times) {
        for (int frame = std::uniform_int_distribution(1, 20)(random); frame > 0; --frame) {
            Settings::SetInt("ours", ++ours);
            Settings::SetString("text", TextOfFrame(ours));
            RunFrames();
        }
        std::string marked;
        while (marked.empty()) {
            for (const fs::path& file : files) {
                if (random() % 2) marked += " " + file.string();
            }
        }
        // Not while a checkpoint runs beside play, which looked before it began: see SettingsFile.h.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_TRUE(Run("sync -d" + marked + " " + File("-shm").string() + " && chattr +i" + marked));
        for (int frame = std::uniform_int_distribution(1, 6)(random); frame > 0; --frame) {
            Settings::SetInt("ours", ++ours);
            Settings::SetString("text", TextOfFrame(ours));
            RunFrames();
        }
        EXPECT_EQ(LoggedCount("The settings could not be saved, and will be tried again."), times + 1) << marked;
        ASSERT_TRUE(Run("chattr -i" + marked));
        ASSERT_TRUE(RunUntil([&] { return LoggedCount("The settings are saved again") == times + 1; }, 5)) << marked;
        EXPECT_THAT(AskSettingsFile(DataFolder(), "SELECT value FROM settings WHERE key = 'ours'"),
                    testing::Eq(std::to_string(ours)));
    }
    EXPECT_EQ(LoggedCount("it is marked so that nothing may change it"), times);

    // Closing leaves the log as it is, and what it cannot save is lost, and told. (The log is short enough that no
    // checkpoint has emptied it: closing would.)
    ExpectError("The settings could not be saved before closing; the last changes are lost. " + File("-shm").string() +
                ": it is marked so that nothing may change it");
    Settings::Close();
    Settings::Open(DataFolder());
    Settings::SetInt("kept", 1);
    RunFrames();
    Settings::SetInt("lost", 1);
    ASSERT_TRUE(Run("sync -d " + File("-shm").string() + " && chattr +i " + File("-shm").string()));
    Settings::Close();
    ASSERT_TRUE(Run("chattr -i " + File("-shm").string()));
    Settings::Open(DataFolder());
    EXPECT_EQ(Settings::GetInt("ours"), ours);
    EXPECT_TRUE(Settings::GetString("text") == TextOfFrame(ours));
    EXPECT_EQ(Settings::GetInt("kept"), 1);
    EXPECT_FALSE(Settings::HasKey("lost"));
}

// A file system that reports an error of its own and that the kernel then turns read-only, during play: saving is
// held up with a line that says so, play goes on, and closing tells what is lost.
TEST_F(SettingsFaultTest, AFileSystemThatTheKernelTurnsReadOnlyDuringPlayHoldsSavingUp) {
    const fs::path image = DataFolder() / "disk.img";
    std::string device;
    if (Run("truncate -s 16M " + image.string() + " && mkfs.ext4 -q " + image.string())) {
        device = Capture("losetup -f --show " + image.string());
    }
    if (device.empty()) GTEST_SKIP() << "no file system can be made here";
    Settings::Close();
    const ChildEnd end = RunInChild([&] {
        const fs::path folder = DataFolder() / "disk";
        fs::create_directories(folder);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(device.c_str(), folder.c_str(), "ext4", 0, "errors=remount-ro") != 0) {
            throw std::runtime_error("the file system cannot be mounted");
        }
        Settings::Open(folder);
        for (int frame = 1; frame <= 30; ++frame) {
            Settings::SetInt("frame", frame);
            if (frame == 10)
                std::ofstream("/sys/fs/ext4/" + fs::path(device).filename().string() + "/trigger_fs_error") << 1;
            RunFrames();
        }
        std::printf("played on\n");
        Settings::Close();
    });
    Run("losetup -d " + device);
    Settings::Open(DataFolder());
    const std::string line = DataFolder().string() + "/disk/settings.db: its file system is read-only";
    EXPECT_THAT(end.Out, testing::HasSubstr("The settings could not be saved, and will be tried again. " + line +
                                            "\nplayed on\n"));
    EXPECT_EQ(end.Status, 0) << end.Out;
}

// Durability's syncs are made beside play: in a run of saves long enough for the log to be emptied and begun again
// many times, the main thread never syncs a file. (A child whose main thread does is killed.)
TEST_F(SettingsFaultTest, NoSaveInAFrameWaitsForTheDiskToSync) {
    constexpr int Frames = 300;
    Settings::Close();
    const ChildEnd end = RunInChild(
        [&] {
            Settings::Open(DataFolder());
            // The checkpoints' thread has started: this holds for this thread alone.
            Intercept(SYS_fdatasync, SECCOMP_RET_KILL_PROCESS);
            Intercept(SYS_fsync, SECCOMP_RET_KILL_PROCESS);
            for (int frame = 1; frame <= Frames; ++frame) {
                Settings::SetInt("frame", frame);
                Settings::SetString("text", TextOfFrame(frame));
                RunFrames();
            }
            Settings::Save();
        },
        60);
    EXPECT_TRUE(WIFEXITED(end.Status) && WEXITSTATUS(end.Status) == 0) << end.Status << end.Out;
    Settings::Open(DataFolder());
    EXPECT_EQ(Settings::GetInt("frame"), Frames);
    EXPECT_TRUE(Settings::GetString("text") == TextOfFrame(Frames));
}

// The checkpoints' thread and connection start with the file, so a launch that cannot start them ends with a line
// that says why, rather than a save in play that waits for ever or a log that grows without a word.
TEST_F(SettingsFaultTest, ALaunchThatCannotStartTheCheckpointsSaysWhy) {
    Settings::Close();
    const ChildEnd noThread = RunInChild([&] {
        // A process of the administrator may start threads past any limit.
        if (getuid() == 0) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataFolder()))
                lchown(entry.path().c_str(), 65534, 65534);
            chown(DataFolder().c_str(), 65534, 65534);
            if (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                setresuid(65534, 65534, 65534) != 0) {
                throw std::runtime_error("cannot become another user");
            }
        }
        const rlimit none{0, 0};
        setrlimit(RLIMIT_NPROC, &none);
        Settings::Open(DataFolder());
    });
    EXPECT_THAT(noThread.Out, testing::HasSubstr("Cannot save in " + DataFolder().string() + ": " + File().string() +
                                                 ": no thread can be started for its checkpoints: "));

    const ChildEnd noConnection = RunInChild([&] {
        // The file itself takes the lowest free descriptor, and its checkpoints find none.
        const int lowest = dup(STDIN_FILENO);
        close(lowest);
        rlimit normal{};
        getrlimit(RLIMIT_NOFILE, &normal);
        const rlimit one{static_cast<rlim_t>(lowest) + 1, normal.rlim_max};
        setrlimit(RLIMIT_NOFILE, &one);
        try {
            SettingsFile file(File(), 0);
        } catch (...) {
            // The sanitizers' checks of the exception need descriptors of their own.
            setrlimit(RLIMIT_NOFILE, &normal);
            throw;
        }
    });
    EXPECT_THAT(noConnection.Out,
                testing::HasSubstr(File().string() + ": it cannot be opened for its checkpoints: unable to open "
                                                     "database file (Too many open files)"));
    Settings::Open(DataFolder());
}

// A disk that fills as the log grows: the write that finds no room lands once the log is emptied into the file, and
// a disk too full for that is named. So is a sync that finds no room, which the library gives as an I/O error.
TEST_F(SettingsFaultTest, AFullDiskIsNamedAndAWriteThatALogEmptiedMakesRoomForLands) {
    Settings::Close();
    const ChildEnd filled = RunInChild([&] {
        const fs::path folder = SmallDisk(DataFolder() / "small", 1 << 20);
        Settings::Open(folder);
        // The file grown to what its saves need, and room for a log of some pages beside it.
        for (int save = 0; save < 20; ++save) {
            Settings::SetString("text", TextOfFrame(save));
            Settings::Save();
        }
        Settings::Close();
        Settings::Open(folder);
        WriteFile(folder / "filler", std::string(fs::space(folder).available - 200'000, 'x'));
        for (int save = 1; save <= 200; ++save) {
            Settings::SetString("text", TextOfFrame(save));
            Settings::EndFrame();
        }
        Settings::Save();
        if (AskSettingsFile(folder, "SELECT value FROM settings WHERE key = 'text'") != TextOfFrame(200))
            throw std::runtime_error("the last save is not in the file");
        // Now one that no emptied log makes room for.
        Settings::SetString("large", std::string(400'000, 'y'));
        Settings::EndFrame();
    });
    // Told once, for the write that finds no room.
    EXPECT_EQ(filled.Out, "The settings could not be saved, and will be tried again. " + DataFolder().string() +
                              "/small/settings.db: the disk is full\n");

    const ChildEnd syncFails = RunInChild([&] {
        Intercept(SYS_fdatasync, SECCOMP_RET_ERRNO | ENOSPC);
        Intercept(SYS_fsync, SECCOMP_RET_ERRNO | ENOSPC);
        SettingsFile file(File(), 0);
        file.CopyTo(DataFolder() / "copy.db");
    });
    EXPECT_THAT(syncFails.Out, testing::HasSubstr((DataFolder() / "copy.db").string() + ": the disk is full"));
    Settings::Open(DataFolder());
}

}  // namespace

// The installed game, as the player runs it, on a copy of its files in which one is damaged. Whatever reads the
// damaged entry first, the terminal shows one line that names it, and nothing else.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "engine/core/Files.h"
#include "tests/support/ZipEdit.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// The game as installed beside the tests, and a new player's launch: the start-up, the menu's scenes and the first
/// run, which begins by itself, reach every kind of entry.
const fs::path Installed = fs::canonical("/proc/self/exe").parent_path().parent_path();
/// However busy the machine is.
constexpr auto Longest = std::chrono::seconds(150);
/// How long a game that goes on is watched after its last expected line.
constexpr auto Watched = std::chrono::seconds(3);
const std::string Resources = "resources.zip", Mossgrove = "AssetBundles/StandaloneLinux/chapters/mossgrove",
                  Quests = "AssetBundles/StandaloneLinux/quests";

enum class Harm { Flipped, Garbled, List, Record, Deleted, Truncated, Emptied, Folder, Missing, Swapped };

struct Case {
    std::string Archive;
    /// Empty when the whole archive is harmed.
    std::string Entry;
    Harm How;
    /// The one line on the terminal, with the folder of the copy as {}. Empty when the game goes on.
    std::string Ending;
    /// The lines that it logs as it goes on without what was damaged, each with a part that it must hold.
    std::vector<std::string> Told = {};
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.Archive << " " << c.Entry;
}

std::string Name(const testing::TestParamInfo<Case>& info) {
    static const char* const harms[] = {"Flipped",   "Garbled", "List",   "Record",  "Deleted",
                                        "Truncated", "Emptied", "Folder", "Missing", "Swapped"};
    std::string name = (info.param.Entry.empty() ? info.param.Archive : info.param.Entry) + "_" +
                       harms[static_cast<int>(info.param.How)];
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

std::optional<std::string> Harmed(Harm how, std::string bytes) {
    switch (how) {
        case Harm::Flipped:
            for (int i = 0; i < 8; ++i) bytes[bytes.size() * i / 8] ^= 0x5A;
            return bytes;
        case Harm::Garbled: return bytes.insert(bytes.size() / 2, std::string("\0\xff garbage", 10));
        case Harm::List: return "[]";
        case Harm::Record: return "{}";
        default: return std::nullopt;
    }
}

class DamagedInstallTest : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        std::string folder = fs::temp_directory_path() / "vorbex-install-XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        _root = folder;
        // The program finds its content beside its own folder, through any link: a link to it will not do.
        fs::create_directories(_root / "bin");
        std::error_code error;
        fs::create_hard_link(Installed / "bin/vorbex", _root / "bin/vorbex", error);
        if (error) fs::copy_file(Installed / "bin/vorbex", _root / "bin/vorbex");
        for (const auto& entry : fs::recursive_directory_iterator(Installed / "data")) {
            const fs::path link = _root / "data" / entry.path().lexically_relative(Installed / "data");
            fs::create_directories(link.parent_path());
            if (entry.is_regular_file()) fs::create_symlink(entry.path(), link);
        }
    }
    void TearDown() override { fs::remove_all(_root); }

    void Harm(const Case& c) {
        const fs::path file = _root / "data" / c.Archive;
        if (!c.Entry.empty())
            return EditZipEntry(file, c.Entry, [&](std::string bytes) { return Harmed(c.How, bytes); });
        const std::string bytes = engine::ReadFile(file);
        fs::remove(file);
        if (c.How == Harm::Truncated) engine::WriteFile(file, bytes.substr(0, bytes.size() / 2));
        if (c.How == Harm::Emptied) engine::WriteFile(file, "");
        if (c.How == Harm::Folder) fs::create_directories(file);
        if (c.How == Harm::Swapped) fs::copy_file(_root / "data" / Mossgrove, file);
    }

    /// Runs the game until it ends, or until it has told so many lines and played on for a while; answers its exit
    /// status, or -1 when it still played.
    int Play(std::size_t toldLines) {
        std::string program = (_root / "bin/vorbex").string(), data = (_root / "player").string();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, (_root / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, (_root / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
        for (char** each = environ; *each; ++each) environment.emplace_back(*each);
        std::string dataDir = "--data-dir";
        std::vector<char*> variables, arguments{program.data(), dataDir.data(), data.data(), nullptr};
        for (std::string& each : environment) variables.push_back(each.data());
        variables.push_back(nullptr);
        pid_t child = 0;
        const int failed = posix_spawn(&child, program.c_str(), &files, nullptr, arguments.data(), variables.data());
        posix_spawn_file_actions_destroy(&files);
        if (failed) throw std::runtime_error("Cannot start " + program);

        int status = 0;
        auto until = std::chrono::steady_clock::now() + Longest;
        for (bool isTold = false; std::chrono::steady_clock::now() < until;) {
            if (!isTold && toldLines > 0 &&
                std::cmp_greater_equal(std::ranges::count(engine::ReadFile(_root / "stderr"), '\n'), toldLines)) {
                isTold = true;
                until = std::chrono::steady_clock::now() + Watched;
            }
            if (waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return -1;
    }

    fs::path _root;
};

TEST_P(DamagedInstallTest, EndsWithOneLineThatNamesTheDamage) {
    const Case& c = GetParam();
    Harm(c);
    const int status = Play(c.Told.size());
    const std::string out = engine::ReadFile(_root / "stdout"), err = engine::ReadFile(_root / "stderr");
    EXPECT_EQ(out, "");
    if (c.Ending.empty()) {
        EXPECT_EQ(status, -1) << err;
        std::istringstream lines(err);
        std::string line;
        for (const std::string& part : c.Told) {
            std::getline(lines, line);
            EXPECT_THAT(line, testing::HasSubstr(part));
        }
        EXPECT_FALSE(std::getline(lines, line)) << err;
    } else {
        EXPECT_EQ(status, 1) << err;
        EXPECT_EQ(err, fmt::format(fmt::runtime("vorbex: " + c.Ending + "\n"), (_root / "data").string()));
    }
}

std::vector<Case> Cases() {
    // One entry of each kind that the game reads: what it cannot go without ends it, what it can is left out.
    const auto damaged = [](const std::string& entry, std::string_view how) {
        return "{}/resources.zip is damaged: " + entry + " " + std::string(how) + "; please install the game again";
    };
    std::vector<Case> cases;
    for (const std::string entry :
         {"scenes/main.json", "services/game-data.json", "project/text.json", "effects/status/frost.json",
          "effects/terrain/water.json", "player/attacks/carbine.json", "ui/kit/art/pill.data", "icons/gold.data",
          "ui/fonts/body.data", "shaders/lib/lighting.data", "index"}) {
        for (const auto how : {Harm::Flipped, Harm::Garbled, Harm::List, Harm::Record, Harm::Deleted}) {
            const bool isIndex = entry == "index";
            const std::string ending =
                isIndex ? (how == Harm::Deleted ? "it has no index" : "its index is not as it was packed")
                : how == Harm::Deleted ? "is missing"
                                       : "is not as it was packed";
            cases.push_back({Resources, entry, how,
                             isIndex ? "{}/resources.zip is damaged: " + ending + "; please install the game again"
                                     : damaged(entry, ending)});
        }
    }
    // A tune or a room can be gone without: it is left out, or its chapter tells the player that it cannot load.
    for (const auto how : {Harm::Flipped, Harm::Garbled, Harm::List, Harm::Record, Harm::Deleted}) {
        const std::string room = "chapters/mossgrove/StartRooms/clearing.json";
        cases.push_back({Resources, "music/mossgrove.data", how, "", {"music/mossgrove.data"}});
        cases.push_back({Mossgrove, room, how, "", {"mossgrove is damaged: " + room}});
    }
    const auto whole = [](std::string_view what) {
        return "{}/resources.zip " + std::string(what) + "; please install the game again";
    };
    cases.push_back({Resources, "", Harm::Truncated, whole("is damaged: Not a zip archive")});
    cases.push_back({Resources, "", Harm::Emptied, whole("is damaged: it is empty")});
    cases.push_back({Resources, "", Harm::Folder, whole("is a folder, not an archive")});
    cases.push_back({Resources, "", Harm::Missing, whole("is missing")});
    cases.push_back({Resources, "", Harm::Swapped, whole("is damaged: it holds the archive mossgrove instead")});
    cases.push_back({Mossgrove, "", Harm::Truncated, "", {"mossgrove is damaged"}});
    // The bundles that the menu needs are told on the title, where the game waits for the player: it goes on without
    // the manifest and the main bundle once that is closed, and ends without its quests.
    for (const std::string bundle : {"StandaloneLinux", "main"}) {
        cases.push_back({"AssetBundles/StandaloneLinux/" + bundle,
                         "",
                         Harm::Truncated,
                         "",
                         {"StandaloneLinux/" + bundle + " is damaged: Not a zip archive"}});
    }
    cases.push_back({Quests, "", Harm::Truncated, "", {"quests is damaged: Not a zip archive"}});
    cases.push_back({Quests,
                     "quests/long-march.json",
                     Harm::Record,
                     "",
                     {"quests is damaged: quests/long-march.json is not as it was packed"}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Installed, DamagedInstallTest, testing::ValuesIn(Cases()), Name);

}  // namespace

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <random>

#include "app/RegisterTypes.h"
#include "engine/core/Files.h"
#include "tools/pack/Packer.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

const fs::path Folder = VORBEX_CONTENT_FOLDER;

/// How a maintainer finds a file broken: emptied to an object or a list, or to nothing at all.
constexpr std::array<std::string_view, 3> Forms{"{}", "[]", ""};

/// The content's JSON files, and which name which.
struct Index {
    std::vector<std::string> Ids;
    std::map<std::string, std::set<std::string>> Users;
    /// What some file names as its "base".
    std::set<std::string> Extended;

    Index() {
        std::set<std::string> known;
        for (const auto& entry : fs::recursive_directory_iterator(Folder)) {
            const fs::path relative = entry.path().lexically_relative(Folder);
            if (relative.extension() != ".json" || relative.filename() == "bundle.json") continue;
            known.insert(Ids.emplace_back(fs::path(relative).replace_extension()));
        }
        std::ranges::sort(Ids);
        for (const std::string& id : Ids) Collect(Value::Parse(ReadFile(Folder / (id + ".json"))), id, known);
    }

    void Collect(const Value& value, const std::string& user, const std::set<std::string>& known) {
        if (value.IsString()) {
            const std::string named = value.AsString().substr(0, value.AsString().find_first_of(":#"));
            if (known.contains(named) && named != user) Users[named].insert(user);
        } else if (value.IsList()) {
            for (const Value& item : value.AsList()) Collect(item, user, known);
        } else if (value.IsObject()) {
            for (const auto& [name, member] : value.AsObject()) {
                if (name == "base" && member.IsString()) Extended.insert(member.AsString());
                Collect(member, user, known);
            }
        }
    }

    /// The file and all that build on it or refer to it, however far: what may fail with it.
    std::vector<std::string> Reach(const std::string& id) const {
        std::set<std::string> reached{id};
        for (std::vector<std::string> next{id}; !next.empty();) {
            const std::string at = std::move(next.back());
            next.pop_back();
            const auto users = Users.find(at);
            if (users == Users.end()) continue;
            for (const std::string& user : users->second) {
                if (reached.insert(user).second) next.push_back(user);
            }
        }
        return {reached.begin(), reached.end()};
    }

    /// Every file under scenes, services and project, every template that others extend, and 100 others drawn with
    /// a fixed seed.
    std::vector<std::string> Cases() const {
        std::vector<std::string> cases, others;
        for (const std::string& id : Ids) {
            const bool isNeeded =
                id.starts_with("scenes/") || id.starts_with("services/") || id.starts_with("project/");
            (isNeeded || Extended.contains(id) ? cases : others).push_back(id);
        }
        std::ranges::shuffle(others, std::mt19937(33));
        cases.insert(cases.end(), others.begin(), others.begin() + std::min<std::size_t>(others.size(), 100));
        return cases;
    }
};

const Index& TheIndex() {
    static const Index index;
    return index;
}

/// What the packer says of the content with one file replaced: its errors and warnings. What the file reaches is
/// built afresh, and the rest as it was for the case before.
std::vector<std::string> PackWith(pack::Packer& packer, const std::string& id, std::string_view text) {
    const std::vector<std::string> reach = TheIndex().Reach(id);
    std::vector<std::string> lines;
    const Subscription listener = Log::Received().Add([&](const LogMessage& message) {
        if (message.Type != LogType::Log) lines.push_back(message.Text);
    });
    packer.Source().Replace(id, std::string(text));
    Content::Forget(reach);
    packer.Check(reach);
    packer.Source().Restore(id);
    Content::Forget(reach);
    Log::Received().Remove(listener);
    return lines;
}

#if __has_feature(address_sanitizer)
/// Under the sanitizers a shard checks every case that rebuilds a few files, such as a scene, a service or a piece
/// of the menu, and a seeded part of the others: as many as rebuild so many files between them.
constexpr std::size_t FilesToRebuild = 150;
#else
constexpr std::size_t FilesToRebuild = std::numeric_limits<std::size_t>::max();
#endif
constexpr int Shards = 24;

class EmptiedFile : public testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { app::RegisterTypes(); }
};

// A file that holds nothing of what is needed of it fails the pack with a first line that names it, and nothing
// crashes. The files that need it are counted on a line of its own, not told one by one, and no line comes twice.
TEST_P(EmptiedFile, FailsThePackWithAFirstLineThatNamesIt) {
    std::vector<std::pair<std::string, std::string_view>> cases;
    const std::vector<std::string> ids = TheIndex().Cases();
    for (std::size_t i = GetParam(); i < ids.size(); i += Shards) {
        for (const std::string_view form : Forms) cases.emplace_back(ids[i], form);
    }
    std::ranges::shuffle(cases, std::mt19937(GetParam()));
    constexpr std::size_t FewFiles = 3;
    const auto others = std::ranges::stable_partition(
        cases, [](const auto& c) { return TheIndex().Reach(c.first).size() <= FewFiles; });
    std::size_t rebuilt = 0;
    const auto isOverBudget = [&](const auto& c) {
        return (rebuilt += TheIndex().Reach(c.first).size()) > FilesToRebuild;
    };
    cases.erase(std::find_if(others.begin(), others.end(), isOverBudget), cases.end());

    pack::Packer packer(Folder);
    Log::SetConsoleQuiet(true);
    ASSERT_EQ(PackWith(packer, "project/names", ReadFile(Folder / "project/names.json")), std::vector<std::string>());
    for (const auto& [id, form] : cases) {
        const std::vector<std::string> lines = PackWith(packer, id, form);
        const std::string told = fmt::format("{} as \"{}\":\n{}", id, form, fmt::join(lines, "\n"));
        const auto namesIt = [&](const std::string& line) { return line.starts_with("content/" + id + ".json"); };
        ASSERT_FALSE(lines.empty()) << told;
        EXPECT_TRUE(namesIt(lines.front())) << told;
        EXPECT_TRUE(std::ranges::all_of(lines, namesIt)) << told;
        EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), lines.size()) << told;
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, EmptiedFile, testing::Range(0, Shards));

// What the game loads by name is checked as the game would find it, whether or not its file holds anything else.
TEST(NeededFile, ThatLacksWhatTheGameFindsItByFailsThePackNamingIt) {
    app::RegisterTypes();
    struct Case {
        std::string Id;
        std::string From, To;
        std::string Expected;
    };
    pack::Packer packer(Folder);
    Log::SetConsoleQuiet(true);
    for (const Case& c : {
             Case{"services/game-data", R"("resource": "Prefabs/[GAME-DATA]",)", "",
                  "content/services/game-data.json: give it \"resource\": \"Prefabs/[GAME-DATA]\""},
             Case{"services/game-data", "\"GameData\"", "\"GameSettings\"",
                  "content/services/game-data.json: it holds no GameData, which the game loads from it as its service"},
             Case{"scenes/start-up", R"("scene": 0)", R"("scene": 5)",
                  "content/scenes/main.json: scene: there is no scene 0; number the scenes from 0 up"},
             Case{"project/audio", "AudioSettings", "PhysicsSettings",
                  "content/project/audio.json holds no AudioSettings, which the game cannot go without"},
         }) {
        std::string text = ReadFile(Folder / (c.Id + ".json"));
        ASSERT_NE(text.find(c.From), std::string::npos) << c.From;
        text.replace(text.find(c.From), c.From.size(), c.To);
        EXPECT_THAT(PackWith(packer, c.Id, text), testing::Contains(testing::StartsWith(c.Expected))) << c.Id;
    }
}

}  // namespace

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <functional>
#include <iomanip>
#include <random>
#include <regex>

#include "app/RegisterTypes.h"
#include "engine/core/Files.h"
#include "tools/pack/Needs.h"
#include "tools/pack/Packer.h"
#include "tools/pack/ShaderCheck.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

const fs::path Folder = VORBEX_CONTENT_FOLDER;

/// How a maintainer finds a file broken: emptied to an object or a list, or to nothing at all, or deleted.
constexpr std::array<std::optional<std::string_view>, 4> Forms{"{}", "[]", "", std::nullopt};

/// The content's JSON files, and which name which.
struct Index {
    std::vector<std::string> Ids;
    std::map<std::string, std::set<std::string>> Users;
    /// What some file names as its "base".
    std::set<std::string> Extended;
    /// The pictures and shaders that have no JSON beside them, by ending.
    std::map<std::string, std::vector<std::string>> Imported;

    Index() {
        std::set<std::string> known;
        for (const auto& entry : fs::recursive_directory_iterator(Folder)) {
            const fs::path relative = entry.path().lexically_relative(Folder);
            const std::string id = fs::path(relative).replace_extension();
            if (relative.extension() == ".svg" || relative.extension() == ".glsl") {
                if (!fs::exists(Folder / (id + ".json"))) Imported[relative.extension()].push_back(id);
                known.insert(id);
            }
            if (relative.extension() != ".json" || relative.filename() == "bundle.json") continue;
            known.insert(Ids.emplace_back(id));
        }
        for (auto& [extension, ids] : Imported) std::ranges::sort(ids);
        // A shader uses the pieces that it includes.
        for (const std::string& id : Imported[".glsl"]) {
            std::istringstream lines(ReadFile(Folder / (id + ".glsl")));
            for (std::string line, include, piece; std::getline(lines, line);) {
                if (std::istringstream(line) >> include >> std::quoted(piece) && include == "#include")
                    Users[piece].insert(id);
            }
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

    /// Whether the packer can know that the file is missing: the game loads it by name, or another file names it. A
    /// scene is found by its number, which names no file.
    bool IsNeededByName(const std::string& id) const {
        return id.starts_with("services/") || id.starts_with("project/") || Users.contains(id);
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

/// The errors and warnings that the step logs.
std::vector<std::string> LinesOf(const std::function<void()>& step) {
    std::vector<std::string> lines;
    const Subscription listener = Log::Received().Add([&](const LogMessage& message) {
        if (message.Type != LogType::Log) lines.push_back(message.Text);
    });
    step();
    Log::Received().Remove(listener);
    return lines;
}

enum class Scope { Reach, Whole };

/// What the packer says of the content with one file replaced, or deleted: its errors and warnings. What the file
/// reaches is built afresh, and the rest as it was for the case before; or else the whole content, as every file is
/// read with the project's settings.
std::vector<std::string> PackWith(pack::Packer& packer, const std::string& id, std::optional<std::string_view> text,
                                  Scope scope = Scope::Reach) {
    const std::vector<std::string> reach = scope == Scope::Whole ? TheIndex().Ids : TheIndex().Reach(id);
    return LinesOf([&] {
        text ? packer.Source().Replace(id, std::string(*text)) : packer.Source().Delete(id);
        Content::Forget(reach);
        std::vector<std::string> checked = reach;
        // A deleted file that no file names leaves only the game's own checks, with a file that is built already: an
        // empty list would check everything.
        if (!text) std::erase(checked, id);
        if (checked.empty()) checked.push_back("project/names");
        packer.Check(checked);
        packer.Source().Restore(id);
        Content::Forget(reach);
    });
}

/// One file broken, and what the packer must name first: the file where the fault is written, or the file that is
/// missing.
struct Case {
    std::string Id;
    /// Its new text; none when it is deleted.
    std::optional<std::string> Text;
    std::string Named;
    std::string_view Form;
};

/// A fault written in a file: its text with the fault, or none when the file has no place for it. `named` is what
/// the first line must start with, when that is not the file itself.
using Fault = std::optional<Value> (*)(Value text, std::string& named);

/// The first number, in the order written, turned into an object.
bool IntoObject(Value& value) {
    if (value.IsNumber()) {
        value = Value::Object();
        return true;
    }
    if (value.IsList()) return std::ranges::any_of(value.AsList(), IntoObject);
    if (!value.IsObject()) return false;
    for (const auto& [name, member] : value.AsObject()) {
        if (Value changed = member; IntoObject(changed)) {
            value[name] = std::move(changed);
            return true;
        }
    }
    return false;
}

/// The first string, outside a "base", that `rename` changes.
template <class Rename>
bool Renamed(Value& value, const Rename& rename) {
    if (value.IsString()) {
        std::optional<std::string> changed = rename(value.AsString());
        if (changed) value = *changed;
        return changed.has_value();
    }
    if (value.IsList()) {
        return std::ranges::any_of(value.AsList(), [&](Value& item) { return Renamed(item, rename); });
    }
    if (!value.IsObject()) return false;
    for (const auto& [name, member] : value.AsObject()) {
        if (Value changed = member; name != "base" && Renamed(changed, rename)) {
            value[name] = std::move(changed);
            return true;
        }
    }
    return false;
}

std::optional<Value> NumberAsObject(Value text, std::string&) {
    return IntoObject(text) ? std::optional(text) : std::nullopt;
}

std::optional<Value> UnknownKey(Value text, std::string&) {
    if (!text.IsObject()) return {};
    text["unknownKey"] = 1;
    return text;
}

/// A file that it names, but as one that does not exist.
std::optional<Value> MissingFile(Value text, std::string& named) {
    const auto rename = [&](const std::string& reference) -> std::optional<std::string> {
        const std::size_t end = reference.find_first_of(":#");
        const std::string id = reference.substr(0, end);
        if (!std::ranges::binary_search(TheIndex().Ids, id)) return {};
        named = "content/" + id + "-gone.";
        return id + "-gone" + reference.substr(std::min(end, reference.size()));
    };
    return Renamed(text, rename) ? std::optional(text) : std::nullopt;
}

/// A part of its own that it names, a bone of a model or a node, as one that does not exist. An abstract file leaves
/// its parts to the files that extend it.
std::optional<Value> MissingPart(Value text, std::string&) {
    if (text.Get("abstract").IsBool() && text.Get("abstract").AsBool()) return {};
    const auto rename = [](const std::string& name) -> std::optional<std::string> {
        if (name.size() < 2 || name[0] != '@' || !std::isalpha(name[1])) return {};
        return name.substr(0, name.find('/')) + "-gone" + name.substr(std::min(name.find('/'), name.size()));
    };
    if (text.Get("type").IsString() && text.Get("type").AsString() == "Model") {
        std::function<bool(Value&)> onBone = [&](Value& value) {
            if (value.IsList()) return std::ranges::any_of(value.AsList(), onBone);
            if (!value.IsObject()) return false;
            if (value.Get("on").IsString()) {
                value["on"] = value.Get("on").AsString() + "-gone";
                return true;
            }
            Value parts = value.Get("parts");
            if (!onBone(parts)) return false;
            value["parts"] = std::move(parts);
            return true;
        };
        if (onBone(text)) return text;
    }
    return Renamed(text, rename) ? std::optional(text) : std::nullopt;
}

#if __has_feature(address_sanitizer)
/// Under the sanitizers a shard checks every case that rebuilds a few files, such as a scene, a service or a piece
/// of the menu, and a seeded part of the others: as many as rebuild so many files between them.
constexpr std::size_t FilesToRebuild = 150;
#else
constexpr std::size_t FilesToRebuild = std::numeric_limits<std::size_t>::max();
#endif

/// Shuffles the cases with the seed, and keeps those that a shard can afford to rebuild. `idOf` gives a case's file.
template <class Case, class IdOf>
void KeepAffordable(std::vector<Case>& cases, unsigned seed, IdOf idOf) {
    std::ranges::shuffle(cases, std::mt19937(seed));
    constexpr std::size_t FewFiles = 3;
    const auto others = std::ranges::stable_partition(
        cases, [&](const Case& c) { return TheIndex().Reach(idOf(c)).size() <= FewFiles; });
    std::size_t rebuilt = 0;
    const auto isOverBudget = [&](const Case& c) {
        return (rebuilt += TheIndex().Reach(idOf(c)).size()) > FilesToRebuild;
    };
    cases.erase(std::find_if(others.begin(), others.end(), isOverBudget), cases.end());
}

/// What one shard checks of the cases, in a seeded order.
std::vector<Case> ShareOf(const std::vector<Case>& all, int shard, int shards) {
    std::vector<Case> cases;
    for (std::size_t i = shard; i < all.size(); i += shards) cases.push_back(all[i]);
    KeepAffordable(cases, shard, [](const Case& c) { return c.Id; });
    return cases;
}

/// A fault fails the pack with a first line that names where it is written, and nothing crashes. What it costs other
/// files is counted on a line of its own, not told one by one, so every line names that file and none comes twice.
void ExpectToldOnce(const std::vector<Case>& cases) {
    pack::Packer packer(Folder);
    Log::SetConsoleQuiet(true);
    ASSERT_EQ(PackWith(packer, "project/names", ReadFile(Folder / "project/names.json")), std::vector<std::string>());
    for (const Case& c : cases) {
        const std::vector<std::string> lines =
            PackWith(packer, c.Id, c.Text, c.Id.starts_with("project/") ? Scope::Whole : Scope::Reach);
        const std::string told = fmt::format("{} {}:\n{}", c.Id, c.Form, fmt::join(lines, "\n"));
        const auto namesIt = [&](const std::string& line) { return line.starts_with(c.Named); };
        ASSERT_FALSE(lines.empty()) << told;
        EXPECT_TRUE(namesIt(lines.front())) << told;
        EXPECT_TRUE(std::ranges::all_of(lines, namesIt)) << told;
        EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), lines.size()) << told;
        // The fault, and the count of the files that have it from this one.
        EXPECT_LE(lines.size(), 2u) << told;
    }
}

class EmptiedFile : public testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { app::RegisterTypes(); }

public:
    static constexpr int Shards = 24;
};

// A file that holds nothing of what is needed of it, or that is needed and deleted, is named first.
TEST_P(EmptiedFile, FailsThePackWithAFirstLineThatNamesIt) {
    std::vector<Case> cases;
    for (const std::string& id : TheIndex().Cases()) {
        for (const auto form : Forms) {
            const std::string named = "content/" + id + ".json";
            if (form) cases.push_back({id, std::string(*form), named, *form});
            if (!form && TheIndex().IsNeededByName(id)) cases.push_back({id, std::nullopt, named, "deleted"});
        }
    }
    ExpectToldOnce(ShareOf(cases, GetParam(), Shards));
}

INSTANTIATE_TEST_SUITE_P(Shard, EmptiedFile, testing::Range(0, EmptiedFile::Shards));

class FaultyFile : public testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { app::RegisterTypes(); }

public:
    static constexpr int Shards = 8;
};

// A fault written in a file that others extend, or a name of a file or part that does not exist, is told in the
// file where it is written, or as the missing file, and not through each file that it reaches.
TEST_P(FaultyFile, FailsThePackWithAFirstLineThatNamesWhereItIsWritten) {
    struct Form {
        std::string_view Name;
        Fault Apply;
        bool InExtendedFiles;
    };
    constexpr std::size_t EachForm = 24;
    std::vector<Case> cases;
    for (const Form& form :
         {Form{"with a number as an object", NumberAsObject, true}, Form{"with an unknown key", UnknownKey, true},
          Form{"naming a missing file", MissingFile, false}, Form{"naming a missing part", MissingPart, false}}) {
        std::vector<std::string> ids;
        std::ranges::copy_if(TheIndex().Ids, std::back_inserter(ids), [&](const std::string& id) {
            return !form.InExtendedFiles || TheIndex().Extended.contains(id);
        });
        std::ranges::shuffle(ids, std::mt19937(37));
        std::size_t found = 0;
        for (auto id = ids.begin(); id != ids.end() && found < EachForm; ++id) {
            std::string named = "content/" + *id + ".json";
            const std::optional<Value> text = form.Apply(Value::Parse(ReadFile(Folder / (*id + ".json"))), named);
            if (!text) continue;
            cases.push_back({*id, text->ToJson(), named, form.Name});
            ++found;
        }
    }
    ExpectToldOnce(ShareOf(cases, GetParam(), Shards));
}

INSTANTIATE_TEST_SUITE_P(Shard, FaultyFile, testing::Range(0, FaultyFile::Shards));

/// A picture with 14 bytes in its middle replaced by printable text, which the drawing would read up to and stop at.
std::string Garbled(std::string svg, unsigned seed) {
    constexpr std::size_t Length = 14;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> printable('!', '~');
    for (std::size_t i = 0; i < Length; ++i)
        svg[svg.size() / 2 - Length / 2 + i] = static_cast<char>(printable(random));
    return svg;
}

class HarmedImport : public testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { app::RegisterTypes(); }
};
constexpr int ImportShards = 8;
constexpr std::size_t GarbledPictures = 60;

// A picture that would not be drawn as it is written, or a shader piece that holds nothing, fails the pack with a
// first line that names it, and a line or two in all, however many files use it and however many shaders include it.
TEST_P(HarmedImport, FailsThePackWithAFirstLineThatNamesIt) {
    struct Case {
        std::string Id, Extension, Text;
    };
    std::vector<std::string> pictures = TheIndex().Imported.at(".svg");
    std::ranges::shuffle(pictures, std::mt19937(37));
    pictures.resize(std::min(pictures.size(), GarbledPictures));
    std::vector<Case> cases;
    for (std::size_t i = GetParam(); i < pictures.size(); i += ImportShards) {
        cases.push_back({pictures[i], ".svg", Garbled(ReadFile(Folder / (pictures[i] + ".svg")), i)});
    }
    const std::vector<std::string>& shaders = TheIndex().Imported.at(".glsl");
    for (std::size_t i = GetParam(); i < shaders.size(); i += ImportShards) cases.push_back({shaders[i], ".glsl", ""});
    KeepAffordable(cases, GetParam(), [](const Case& c) { return c.Id; });

    pack::Packer packer(Folder);
    Log::SetConsoleQuiet(true);
    constexpr std::size_t MostLines = 2;
    for (const Case& c : cases) {
        const std::vector<std::string> reach = TheIndex().Reach(c.Id);
        const std::vector<std::string> lines = LinesOf([&] {
            packer.Source().ReplaceData(c.Id, c.Text);
            Content::Forget(reach);
            packer.Check(reach);
            if (c.Extension == ".glsl") pack::CheckShaders(reach);
            packer.Source().Restore(c.Id);
            Content::Forget(reach);
        });
        const std::string told = fmt::format("{}{}:\n{}", c.Id, c.Extension, fmt::join(lines, "\n"));
        ASSERT_FALSE(lines.empty()) << told;
        EXPECT_THAT(lines.front(), testing::StartsWith("content/" + c.Id + c.Extension + ": ")) << told;
        EXPECT_LE(lines.size(), MostLines) << told;
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, HarmedImport, testing::Range(0, ImportShards));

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

// What the game loads by name is declared once, by each type that it loads so, and the packer checks every one: each
// service that the code declares is among them, and the file of each, without its "resource", fails the pack.
TEST(NeededFile, EveryServiceThatTheCodeDeclaresIsCheckedByThePacker) {
    app::RegisterTypes();
    // One class to a header: a service made from a template says so in its options.
    const std::regex service(R"(Singleton<(\w+)>)"), fromTemplate(R"(Options\{"[^"]*", true\})");
    std::set<std::string> declared, checked;
    for (const auto& entry : fs::recursive_directory_iterator(Folder.parent_path())) {
        const fs::path relative = entry.path().lexically_relative(Folder.parent_path());
        const std::string top = relative.begin()->string();
        if (relative.extension() != ".h" || (top != "toolkit" && top != "game" && top != "meta")) continue;
        const std::string text = ReadFile(entry.path());
        std::smatch match;
        if (std::regex_search(text, match, service) && std::regex_search(text, fromTemplate)) declared.insert(match[1]);
    }
    for (const TypeInfo* type : pack::LoadedByName()) {
        if (!type->LoadedByName.Resource.empty()) checked.insert(type->Name);
    }
    EXPECT_GE(declared.size(), 12u);
    EXPECT_EQ(checked, declared);

    pack::Packer packer(Folder);
    Log::SetConsoleQuiet(true);
    for (const TypeInfo* type : pack::LoadedByName()) {
        const std::string& resource = type->LoadedByName.Resource;
        if (resource.empty()) continue;
        const auto claims = [&](const std::string& id) {
            const Value text = Value::Parse(ReadFile(Folder / (id + ".json")));
            return text.IsObject() && text.Get("resource").IsString() && text.Get("resource").AsString() == resource;
        };
        const auto file = std::ranges::find_if(TheIndex().Ids, claims);
        ASSERT_NE(file, TheIndex().Ids.end()) << resource;
        Value text = Value::Parse(ReadFile(Folder / (*file + ".json")));
        text.Erase("resource");
        EXPECT_THAT(PackWith(packer, *file, text.ToJson()),
                    testing::Contains(testing::StartsWith(
                        fmt::format("content/{}.json: give it \"resource\": \"{}\"", *file, resource))))
            << type->Name;
    }
}

}  // namespace

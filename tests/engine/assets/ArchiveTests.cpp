// Packed content as a file on disk: what the game refuses to read, and how it tells the player.
#include <gmock/gmock.h>

#include "engine/assets/Archive.h"
#include "engine/assets/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Hash.h"
#include "engine/core/Names.h"
#include "tests/support/ZipEdit.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Gives each test an archive of its own in a new temporary folder. The helpers change that file in
// place, so a change stays until the test undoes it, and Told shows how the game takes it.
class ArchiveTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X's, hence a string of our own whose characters
        // can be changed.
        std::string folder = fs::temp_directory_path() / "vorbex-archive-XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        _folder = folder;
        // The entry a has a text and data, so it is packed as a.json and a.data; b has only a
        // text, b.json, and is the one scene.
        Archive::Write(File(), {.Files = {{"a", {R"({"position": [1, 2, 3]})", "bytes of a"}}, {"b", {"{}"}}},
                                .Names = {{"second/name", "a"}},
                                .SceneIds = {"b"}});
    }
    void TearDown() override { fs::remove_all(_folder); }

    fs::path File() const { return _folder / "resources.zip"; }

    /// The index as it was packed.
    Value Index() const {
        std::string text;
        // The edit hands the bytes back unchanged; it serves only to read the entry.
        EditZipEntry(File(), "index", [&](std::string bytes) {
            text = bytes;
            return bytes;
        });
        return Value::Parse(text);
    }
    /// Puts that text in the place of the index, with the digest that fits it, as anyone who knows the format could.
    void ForgeIndex(const std::string& text) const {
        EditZipEntry(File(), "index", [&](auto) { return text; });
        // The comment has to be 16 hex digits in lower case, padded with zeros. With that in
        // order, a refusal must come from what the index says.
        SetZipComment(File(), fmt::format("{:016x}", Digest(text)));
    }
    /// What the game tells the player as it opens the folder.
    std::string Told() const {
        try {
            Content::Open(_folder, true);
        } catch (const std::exception& error) {
            return error.what();
        }
        Content::Close();
        return "";
    }

private:
    fs::path _folder;
};

TEST_F(ArchiveTest, AnIndexThatCannotBeReadIsDamageThatNamesTheArchiveAndTheRemedy) {
    const Value packed = Index();
    // The untouched archive has to open first, or the refusals below would prove nothing.
    ASSERT_EQ(Told(), "");
    struct Case {
        std::string What;
        // The index comes by value, so a case may change it without touching packed or the cases
        // after it.
        std::function<std::string(Value index)> Forge;
    };
    const auto changed = [](std::function<void(Value & index)> change) {
        // The inner lambda copies change, because it outlives the call that made it.
        return [change](Value index) {
            change(index);
            return index.ToJson();
        };
    };
    // The cases go roughly from text that holds no record at all, over fields that are missing or
    // of the wrong type, to values of the right type in the wrong form. The last kind covers
    // digests that are not exactly 16 lower-case digits, and paths with "..", an empty step or a
    // leading slash. The length 14 given with resources.zip keeps its final zero byte, which is
    // the control character meant.
    const std::vector<Case> cases{
        {"empty", [](auto) { return ""; }},
        {"cut short", [](const Value& index) { return index.ToJson().substr(0, 40); }},
        {"not JSON", [](auto) { return "index"; }},
        {"a list", [](auto) { return "[]"; }},
        {"a number", [](auto) { return "7"; }},
        {"without the archive's name", changed([](Value& index) { index.Erase("archive"); })},
        {"with a name that is no text", changed([](Value& index) { index["archive"] = 1; })},
        {"without ids", changed([](Value& index) { index.Erase("ids"); })},
        {"with ids that are no list", changed([](Value& index) { index["ids"] = "a"; })},
        {"with an id that is no text", changed([](Value& index) { index["ids"].AsList().emplace_back(false); })},
        {"with names that are no record", changed([](Value& index) { index["names"] = Value::List(); })},
        {"with a name for no text", changed([](Value& index) { index["names"]["second/name"] = 2; })},
        {"with scenes that are no list", changed([](Value& index) { index["scenes"] = Value::Object(); })},
        {"without digests", changed([](Value& index) { index.Erase("digests"); })},
        {"with a digest that is no text", changed([](Value& index) { index["digests"]["a.json"] = 12; })},
        {"with a digest that is no number", changed([](Value& index) { index["digests"]["a.json"] = "digest"; })},
        {"with text after a digest",
         changed([](Value& index) { index["digests"]["a.json"] = index["digests"]["a.json"].AsString() + "0"; })},
        {"with an id whose text has no digest", changed([](Value& index) { index["digests"].Erase("b.json"); })},
        // An index is read only as a packer writes it: any other form would have entries read unchecked, or blame
        // an entry for the index's fault.
        {"with an entry that has no digest", changed([](Value& index) { index["digests"].Erase("a.data"); })},
        {"with a digest of 15 digits",
         changed([](Value& index) { index["digests"]["a.json"] = index["digests"]["a.json"].AsString().substr(1); })},
        {"with a digest of 17 digits",
         changed([](Value& index) { index["digests"]["a.json"] = "0" + index["digests"]["a.json"].AsString(); })},
        {"with a digest in capitals",
         changed([](Value& index) { index["digests"]["a.json"] = ToUpper(index["digests"]["a.json"].AsString()); })},
        {"with a control character in the archive's name",
         changed([](Value& index) { index["archive"] = std::string("resources.zip\0", 14); })},
        {"with a name for an id that leads out", changed([](Value& index) { index["names"]["second/name"] = "../a"; })},
        {"with a name that leads out", changed([](Value& index) { index["names"]["a/../../b"] = "a"; })},
        {"with an empty step in an id", changed([](Value& index) { index["names"]["second/name"] = "x//a"; })},
        {"with a scene that leads out", changed([](Value& index) { index["scenes"].AsList()[0] = "/b"; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ForgeIndex(c.Forge(packed));
        // The whole message has to match; .+ asks for some reason between the brackets without
        // fixing its words.
        EXPECT_THAT(Told(), testing::MatchesRegex(File().string() +
                                                  " is damaged: its index cannot be read \\(.+\\); please install "
                                                  "the game again"));
    }
    // The game starts with a scene, which only the resources can hold.
    ForgeIndex(changed([](Value& index) { index["scenes"] = Value::List(); })(packed));
    // This index can be read, so the complaint is a different one and gives no reason in brackets.
    EXPECT_EQ(Told(), File().string() + " is damaged: it holds no scene to start with; please install the game again");
    // Writing the packed index back in the same way shows that the rewriting alone upsets nothing.
    ForgeIndex(packed.ToJson());
    EXPECT_EQ(Told(), "");
}

// The comment is the digest of the index and nothing else: what differs in any way is damage.
TEST_F(ArchiveTest, AnIndexWhoseDigestIsNotExactlyTheCommentIsRefused) {
    // Digesting the parsed index gives the packed digest only because ToJson writes the same text
    // as the packer; the last check would fail otherwise.
    const std::string digest = fmt::format("{:016x}", Digest(Index().ToJson()));
    for (const std::string& comment : {digest + "0", digest + " ", digest + "\n", " " + digest, digest.substr(1),
                                       std::string(""), fmt::format("{:016X}", Digest(Index().ToJson()))}) {
        SCOPED_TRACE(comment);
        SetZipComment(File(), comment);
        EXPECT_EQ(Told(), File().string() +
                              " is damaged: its index is not as it was packed; please install the game "
                              "again");
    }
    SetZipComment(File(), digest);
    EXPECT_EQ(Told(), "");
}

// Verifying an archive reads each entry that was packed, its texts and its data alike.
TEST_F(ArchiveTest, VerifyingFindsDamageInEveryEntry) {
    for (const std::string entry : {"a.json", "a.data", "b.json"}) {
        SCOPED_TRACE(entry);
        // A JSON text means the same with a space after it, so parsing would not notice; the
        // digest has to.
        EditZipEntry(File(), entry, [](std::string bytes) { return bytes + " "; });
        // Opening stands outside the try: damage to an entry must not show until Verify reads it.
        const Archive archive(File());
        try {
            archive.Verify();
            ADD_FAILURE() << "Verified";
        } catch (const Archive::Damaged& damage) {
            EXPECT_EQ(damage.what(), File().string() + " is damaged: " + entry + " is not as it was packed");
        }
        // Takes the added space off again, so each round has a single damaged entry and the
        // archive then verifies.
        EditZipEntry(File(), entry, [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); });
        EXPECT_NO_THROW(Archive(File()).Verify());
    }
}

}  // namespace

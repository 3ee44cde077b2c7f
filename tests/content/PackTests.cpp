/*
 * Runs the packer as a separate process over small content folders and judges it by its exit
 * status, its messages and the files it writes. The first four tests put one fault at a time into
 * the content and compare the complaint, in most cases down to the number of lines, so that one
 * fault gives one message. The last two pack the same content repeatedly and compare the output
 * byte for byte, with and without a source time. All of them find the packer beside the test's own
 * executable.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "engine/core/Files.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using PackTest = EngineTest;

TEST_F(PackTest, BadContentFailsWithFilePlaceAndRemedy) {
    struct Case {
        const char* text;
        const char* expected;
        /// A file that extends or places bad.json, and is checked first.
        const char* heir = nullptr;
    };
    const std::filesystem::path content = DataFolder() / "content", output = DataFolder() / "output";
    // /proc/self/exe is a link to the running test, and canonical follows it, so the packer is
    // found next to the test whatever the working directory is. Without that step the name would
    // be replaced inside /proc/self.
    const std::filesystem::path packer = std::filesystem::canonical("/proc/self/exe").replace_filename("vorbex-pack");
    // The sound neighbour: packed/item extends it, and it is the name offered further down for the
    // misspelt "goood".
    WriteFile(content / "good.json", R"({"PoolItem": {}})");
    WriteFile(content / "packed/bundle.json", R"({"bundle": "packed"})");
    WriteFile(content / "packed/item.json", R"({"base": "good"})");
    // The shell empties the output file at the start of each run, so what is read after a run
    // belongs to that run alone. The quotes keep a folder with spaces in one argument.
    const std::string command =
        fmt::format("'{}' --part --content '{}' 2> '{}'", packer.string(), content.string(), output.string());

    for (const Case& c : {
             Case{R"({"children": {"A": {"PoolItemPreloader": {"_itms": []}}}})",
                  R"(A.PoolItemPreloader: PoolItemPreloader has no field "_itms" (did you mean "_items"?))"},
             Case{R"({"PoolItemPreloader": {"_items": [{"Original": "@Lamp"}]}, "children": {"Lamb": {}}})",
                  R"(PoolItemPreloader._items.0.Original: there is no node "@Lamp" (did you mean "Lamb"?))"},
             Case{R"({"PoolItemPreloader": {"_items": [{"Original": "packed/item"}]}})",
                  R"(PoolItemPreloader._items.0.Original: "packed/item" lies in the bundle packed)"},
             Case{R"({"PoolItemPreloader": {"_items": [{"Count": 1}]}})",
                  R"(PoolItemPreloader._items.0: Item needs "Original"; set it)"},
             Case{R"({"children": {"A": {"base": "bad"}}})",
                  R"(children.A.base: "bad" extends or contains itself; move)"},
             Case{R"({"PoolItm": {}})", R"(PoolItm: there is no such type (did you mean "PoolItem"?))"},
             Case{R"({"position": [1, 2]})", "position: expected a list of 3 numbers"},
             // Refused, and not judged again on the default that the field keeps.
             Case{R"({"CircularProjectile": {"AngularVelocity": {}}})",
                  "CircularProjectile.AngularVelocity: expected a number, not {}"},
             Case{"{\n  \"active\": }", "parse error at line 2"},
             // Told once, where it is written, and not again where it is inherited.
             Case{R"({"PoolItemPreloader": {"_itms": []}})",
                  R"(PoolItemPreloader: PoolItemPreloader has no field "_itms" (did you mean "_items"?))",
                  R"({"base": "bad", "children": {"A": {"base": "bad"}}})"},
         }) {
        WriteFile(content / "bad.json", c.text);
        if (c.heir) WriteFile(content / "arena.json", c.heir);
        EXPECT_NE(std::system(command.c_str()), 0);
        const std::string complaints = ReadFile(output);
        EXPECT_THAT(complaints, testing::StartsWith(std::string("error: content/bad.json: ") + c.expected));
        if (c.heir) {
            EXPECT_THAT(complaints,
                        testing::EndsWith("warning: content/bad.json: PoolItemPreloader: inherited by 1 file\n"));
            std::filesystem::remove(content / "arena.json");
        }
        // One line for the error, and with an heir a second for the warning that counts it. A
        // third would mean that the fault was told again.
        EXPECT_EQ(std::ranges::count(complaints, '\n'), c.heir ? 2 : 1) << complaints;
    }

    // A file that is missing is told once, with the first file that names it, and each file that names it is
    // counted, also one that places a node which names it.
    WriteFile(content / "bad.json", R"({"PoolItemPreloader": {"_items": [{"Original": "goood"}]}})");
    // arena.json meets the missing name twice, through bad.json in A and by itself in B, but
    // counts once: with bad.json that makes the 2 files of the warning.
    WriteFile(
        content / "arena.json",
        R"({"children": {"A": {"base": "bad"}, "B": {"PoolItemPreloader": {"_items": [{"Original": "goood"}]}}}})");
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile(output),
              "error: content/goood.json: it is missing, and content/bad.json names it at "
              "PoolItemPreloader._items.0.Original; write it, or name another file (did you mean \"good\"?)\n"
              "warning: content/goood.json: inherited by 2 files\n");
    std::filesystem::remove(content / "arena.json");

    // A loop through two files is named in the one, and the other is told to wait for it.
    WriteFile(content / "bad.json", R"({"base": "other"})");
    // other.json extends bad.json, which extends other.json. The error stands at other.json, so
    // the 1 file in the warning is bad.json.
    WriteFile(content / "other.json", R"({"base": "bad"})");
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile(output),
              "error: content/other.json: base: \"bad\" extends or contains itself; move what is shared into a third "
              "file\nwarning: content/other.json: inherited by 1 file\n");

    // What would end the game, which then tells only its own line, the packer tells among the rest: once, by the
    // files as they are written, and not again through what follows from it.
    std::filesystem::remove(content / "bad.json");
    std::filesystem::remove(content / "other.json");
    WriteFile(content / "shaders/flat.glsl", "#include \"shaders/missing\"\n");
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile(output),
              "error: content/shaders/flat.glsl: content/shaders/missing.glsl is missing, and the game cannot go "
              "without it\n");
}

TEST_F(PackTest, ACharacterThatTheGameWouldMishandleIsRefused) {
    const std::filesystem::path content = DataFolder() / "content", output = DataFolder() / "output";
    const std::filesystem::path packer = std::filesystem::canonical("/proc/self/exe").replace_filename("vorbex-pack");
    WriteFile(content / "fighter.json", R"({"abstract": true, "GameCharacter": {}, "GameCharacterStats": {},
        "CharacterMover": {}, "children": {"Model": {"GameCharacterFX": {}}}})");
    const auto pack = [&] {
        return std::system(
            fmt::format("'{}' --part --content '{}' 2> '{}'", packer.string(), content.string(), output.string())
                .c_str());
    };
    WriteFile(content / "good.json", R"({"base": "fighter"})");
    // The control run: if the plain character were refused, the refusals below would prove
    // nothing, so the test stops here.
    ASSERT_EQ(pack(), 0) << ReadFile(output);

    struct Case {
        const char* Members;
        const char* Expected;
    };
    for (const Case& c : {
             Case{R"("scale": 2)", "scale \"Model\" instead"},
             Case{R"("children": {"Model": null})", "a body never goes back to the pool"},
             Case{R"("GameCharacterStats": {"Actions": [null]})", "Actions has an empty entry"},
             Case{R"("GameCharacter": {"AttackAction": "./Gun"}, "GameCharacterStats": {"Actions": ["./Gun"]},
                       "children": {"Gun": {"AttackAction": {}}})",
                  "take it out of GameCharacterStats.Actions"},
             Case{R"("CharacterMover": {"radius": 0.7})", "keep CharacterMover.radius to 0.6"},
             Case{R"("GameCharacterStats": {"MovementSpeed": 0.5})", "make it at least 1"},
         }) {
        // In the format string {{ and }} stand for single braces, so "scale": 2 gives {"base":
        // "fighter", "scale": 2}. Each case overwrites bad.json, while good.json stays as it is.
        WriteFile(content / "bad.json", fmt::format(R"({{"base": "fighter", {}}})", c.Members));
        EXPECT_NE(pack(), 0);
        EXPECT_THAT(ReadFile(output), testing::HasSubstr(c.Expected)) << c.Members;
    }
}

// A picture passes only when the whole of it would be drawn as it is written, and it draws something.
TEST_F(PackTest, APictureThatWouldNotBeDrawnAsWrittenFailsWithItsLine) {
    const std::filesystem::path content = DataFolder() / "content", output = DataFolder() / "output";
    const std::filesystem::path packer = std::filesystem::canonical("/proc/self/exe").replace_filename("vorbex-pack");
    const auto pack = [&](const std::string& svg) {
        WriteFile(content / "picture.svg", svg);
        return std::system(
            fmt::format("'{}' --part --content '{}' 2> '{}'", packer.string(), content.string(), output.string())
                .c_str());
    };
    const auto svg = [](std::string_view inside) {
        return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">\n{}\n</svg>\n", inside);
    };
    ASSERT_EQ(pack(svg(R"(<!-- a square --><rect width="8" height="8" fill="#fff"/>)")), 0) << ReadFile(output);

    struct Case {
        std::string Text;
        const char* Expected;
    };
    // The cuts are counted from the wrapper. Its first line has 61 characters and a line break, so
    // 62 keeps just that line, and 40 stops inside the tag, after xmlns. 98 adds 36 characters of
    // the rect and ends at fill="#ff, before the closing quote. A change to the wrapper shifts all
    // three.
    for (const Case& c : {
             Case{svg(R"(<path d="M0 0H8" fill="none"/>)"), "it draws nothing"},
             Case{svg(R"(<text>8</text>)"), "line 2: <text> is not drawn"},
             Case{svg(R"(<rect widht="8" height="8"/>)"),
                  R"(line 2: <rect> has no attribute "widht" that is drawn (did you mean "width"?))"},
             Case{svg(R"x(<rect width="8" height="8" fill="url(#shade)"/>)x"), "line 2: url(#shade) names no gradient"},
             Case{svg(R"(<path d="M0 0L8 8L0 8Z" fill="#fff" stroke="#000" stroke-width="1x"/>)"),
                  R"(line 2: <path> stroke-width="1x" cannot be read as a number)"},
             Case{svg(R"(<g><rect width="8" height="8" fill="#fff"/>)"), "line 3: </svg> closes <g>"},
             Case{svg(R"(<rect width="8" height="8" fill="#fff"/>)").substr(0, 98),
                  "line 2: <rect> fill: its value is not closed"},
             Case{svg("").substr(0, 40), "line 1: <svg> is not closed with > or />"},
             Case{svg("").substr(0, 62), "line 2: <svg> is not closed; close it with </svg>"},
             Case{"", "line 1: it holds no <svg> element"},
         }) {
        EXPECT_NE(pack(c.Text), 0) << c.Text;
        const std::string complaints = ReadFile(output);
        EXPECT_THAT(complaints, testing::StartsWith(std::string("error: content/picture.svg: ") + c.Expected))
            << c.Text;
        // The picture cut at 98 lacks both the closing quote and </svg>, yet it too is told in one
        // line.
        EXPECT_EQ(std::ranges::count(complaints, '\n'), 1) << complaints;
    }
}

TEST_F(PackTest, AShaderThatDoesNotCompileFailsWithFileLineAndTheCompilersWords) {
    const std::filesystem::path content = DataFolder() / "content", output = DataFolder() / "output";
    const std::filesystem::path packer = std::filesystem::canonical("/proc/self/exe").replace_filename("vorbex-pack");
    const auto pack = [&] {
        return std::system(
            fmt::format("'{}' --part --content '{}' 2> '{}'", packer.string(), content.string(), output.string())
                .c_str());
    };
    // A piece with no main, two shaders that include it, a keyword that only a material gives and one that only the
    // code turns on.
    constexpr const char* Piece = "vec4 Tint() { return vec4(1.0); }\n";
    constexpr const char* Flat = R"(#pragma queue 3000
#pragma keywords FADE
#include "shaders/piece"
#ifdef VERTEX
void main() { gl_Position = ToClip(WorldPosition()); }
#else
void main() {
#ifdef GLOW
    o_Color = Tint() * 2.0;
#else
    o_Color = Tint();
#endif
#ifdef FADE
    o_Color.a *= 0.5;
#endif
}
#endif
)";
    WriteFile(content / "shaders/piece.glsl", Piece);
    WriteFile(content / "shaders/flat.glsl", Flat);
    // A second shader with the same piece, so that a fault in the piece is met by both and still
    // has to be told once.
    WriteFile(content / "shaders/other.glsl", R"(#include "shaders/piece"
#ifdef VERTEX
void main() { gl_Position = vec4(a_Position, 1.0); }
#else
void main() { o_Color = Tint(); }
#endif
)");
    WriteFile(content / "materials/glow.json",
              R"({"type": "Material", "shader": "shaders/flat", "keywords": ["GLOW"]})");
    ASSERT_EQ(pack(), 0) << ReadFile(output);

    struct Case {
        const char* file;
        const char* text;
        std::string from, to;
        const char* expected;
    };
    for (const Case& c : {
             Case{"flat", Flat, "o_Color = Tint();", "o_Color = Tnt();", "content/shaders/flat.glsl: line 11: error: "},
             // Told once, in the piece, however many shaders and variants include it.
             Case{"piece", Piece, "vec4(1.0)", "vec4(one)",
                  "content/shaders/piece.glsl: line 1: error: `one' undeclared"},
             Case{"flat", Flat, "* 2.0", "* two",
                  "content/shaders/flat.glsl: line 9: error: `two' undeclared (with GLOW)"},
             Case{"flat", Flat, "*= 0.5", "*= halfway",
                  "content/shaders/flat.glsl: line 14: error: `halfway' undeclared (with FADE)"},
             // An emptied piece is told as itself, and not through the shaders that include it.
             Case{"piece", Piece, Piece, "/* Tint */\n",
                  "content/shaders/piece.glsl: it holds nothing but blank space"},
         }) {
        std::string broken = c.text;
        // Replaces the first match. A text that is not found gives npos, and replace then throws,
        // so a case that no longer fits the shader cannot pass unnoticed.
        broken.replace(broken.find(c.from), c.from.size(), c.to);
        WriteFile(content / "shaders" / (std::string(c.file) + ".glsl"), broken);
        EXPECT_NE(pack(), 0);
        const std::string complaints = ReadFile(output);
        EXPECT_THAT(complaints, testing::StartsWith(std::string("error: ") + c.expected));
        EXPECT_EQ(std::ranges::count(complaints, '\n'), 1) << complaints;
        // Puts the sound text back, since the next case may break another file and expects a
        // single complaint.
        WriteFile(content / "shaders" / (std::string(c.file) + ".glsl"), c.text);
    }
}

}  // namespace

namespace {

struct Pack {
    int Status;
    /// What the packer printed.
    std::string Told;
    /// Every file that it wrote, by its path in the pack.
    std::map<std::string, std::string> Files;
};

/// Packs the content into `out`, with that SOURCE_DATE_EPOCH, or none when it is empty.
Pack PackWith(const std::filesystem::path& content, const std::filesystem::path& out, const std::string& time) {
    const std::filesystem::path packer = std::filesystem::canonical("/proc/self/exe").replace_filename("vorbex-pack");
    // The messages go beside the output folder and not into it, or they would be taken for a
    // packed file.
    const std::filesystem::path told = out.string() + ".txt";
    // The time stands before the command, so it is set for this one process only, and the quotes
    // carry spaces through as they are. With an empty time nothing is set here, and the packer
    // gets whatever the test's own environment holds.
    const std::string command = fmt::format("{}'{}' --part --content '{}' --out '{}' >'{}' 2>&1",
                                            time.empty() ? "" : "SOURCE_DATE_EPOCH='" + time + "' ", packer.string(),
                                            content.string(), out.string(), told.string());
    // Braces evaluate their parts from left to right, so the packer has finished before its
    // messages are read.
    Pack pack{WEXITSTATUS(std::system(command.c_str())), ReadFile(told), {}};
    if (std::filesystem::exists(out)) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(out)) {
            // The key is relative to the output folder, so runs into different folders can be
            // compared as whole maps.
            if (file.is_regular_file()) pack.Files[file.path().lexically_relative(out)] = ReadFile(file.path());
        }
    }
    return pack;
}

class SameBytesTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        WriteFile(Content() / "good.json", R"({"PoolItem": {}})");
        WriteFile(Content() / "packed/bundle.json", R"({"bundle": "packed"})");
        WriteFile(Content() / "packed/item.json", R"({"base": "good"})");
    }
    std::filesystem::path Content() const { return DataFolder() / "content"; }
    /// What a pack that succeeds writes.
    std::map<std::string, std::string> Packed(const std::string& name, const std::string& time) {
        const Pack pack = PackWith(Content(), DataFolder() / name, time);
        // An EXPECT, since gtest's ASSERT returns without a value and cannot stand in a function
        // that gives one back.
        EXPECT_EQ(pack.Status, 0) << time << ": " << pack.Told;
        return pack.Files;
    }
};

TEST_F(SameBytesTest, TheSameContentPacksToTheSameBytesWhenever) {
    const auto first = Packed("first", "");
    EXPECT_TRUE(first.contains("resources.zip") && first.contains("AssetBundles/StandaloneLinux/packed"));
    // A zip holds times to two seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(Packed("later", ""), first);
    const auto dated = Packed("dated", "1700000000");
    // The time does reach the bytes; without this check a packer that ignored it would pass.
    EXPECT_NE(dated, first);
    EXPECT_EQ(Packed("dated-again", "1700000000"), dated);
}

// A time is a whole number of seconds and nothing more. One that a zip cannot hold, from before 1980 or after 2107,
// is the nearest that it can, rather than one that it would wrap round to.
TEST_F(SameBytesTest, ASourceTimeIsWholeSecondsAndTakenToTheNearestThatAZipHolds) {
    // A lenient reader could make a number of most of these, by skipping the leading space,
    // dropping the trailing x or reading 17e8 as a fraction. The last one has 20 digits and does
    // not fit in 64 bits.
    for (const std::string time :
         {"1700000000x", "1700000000 ", " 1700000000", "17e8", "1.5", "0x10", "seconds", "99999999999999999999"}) {
        SCOPED_TRACE(time);
        const Pack pack = PackWith(Content(), DataFolder() / "refused", time);
        EXPECT_NE(pack.Status, 0);
        EXPECT_EQ(pack.Told, "error: SOURCE_DATE_EPOCH is \"" + time + "\", not a number of seconds\n");
    }
    // The ends of what a zip can hold: 315532800 is the start of 1980 in UTC, and 4354819198 is
    // two seconds before the start of 2108, the last even second of 2107.
    const auto earliest = Packed("earliest", "315532800"), latest = Packed("latest", "4354819198");
    // If the time were ignored, both would be equal and the comparisons below would prove nothing.
    EXPECT_NE(earliest, latest);
    // 315532799 is one second too early and 4354819200 two seconds past the latest, so both limits
    // are tested from just outside. The minus in -1 is accepted, as it is still a whole number.
    for (const auto& [time, nearest] : {std::pair{"0", &earliest},
                                        {"-1", &earliest},
                                        {"315532799", &earliest},
                                        {"4354819200", &latest},
                                        {"99999999999", &latest}}) {
        SCOPED_TRACE(time);
        EXPECT_EQ(Packed(std::string("at") + time, time), *nearest);
    }
}

}  // namespace

/*
 * Starts the engine on a temporary data folder, advances it frame by frame, and judges at the end
 * every message that was logged. The listener feeds `_log` from before the start until after the
 * stop, and `TearDown` weighs that log against the expected parts. The content helpers work on
 * files: a restart puts links to the shipped files into the data folder, and the zip helpers then
 * replace such a link by a changed file of its own. Repacking reads a zip whole, lets a callback
 * alter the contents, and writes them anew.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>

#include "app/RegisterTypes.h"
#include "engine/assets/Archive.h"
#include "engine/core/Files.h"

using namespace engine;

void EngineTest::SetUp() {
    // `mkdtemp` writes the unique ending over the six X's in place, so `folder` holds the real
    // name afterwards.
    std::string folder = std::filesystem::temp_directory_path() / "vorbex-test-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    Options.DataFolder = _dataFolder = folder;

    // Listening begins before the types are registered and the engine starts, so errors from those
    // steps count as well.
    _listener = Log::Received().Add([this](const LogMessage& message) { _log.push_back(message); });
    Time::SetCalendar(StartOfCalendar);
    app::RegisterTypes();
    Application::Start(Options);
    // Kept from the first start, so that a later `RestartOnContent` links to this folder again and
    // not to an earlier copy.
    _shippedContent = Application::StreamingAssetsPath();
}

void EngineTest::TearDown() {
    // The engine stops while the listener is still there, so errors logged during the stop are
    // judged too.
    Application::Stop();
    Log::Received().Remove(_listener);
    std::filesystem::remove_all(_dataFolder);

    // Sets, so an error repeated in each frame is reported once, and one message is enough for a
    // part that was expected twice.
    std::set<std::string> unseen(_expectedErrors.begin(), _expectedErrors.end());
    std::set<std::string> unexpected;
    for (const LogMessage& message : _log) {
        // Plain logs and warnings neither fail a test nor satisfy `ExpectError`.
        if (message.Type == LogType::Log || message.Type == LogType::Warning) continue;
        // `AllowErrors` only excuses what is unexpected: parts given to `ExpectError` must still
        // turn up, which is why the loop below runs in either case.
        bool isExpected = _areErrorsAllowed;
        for (const std::string& part : _expectedErrors) {
            if (message.Text.find(part) == std::string::npos) continue;
            isExpected = true;
            unseen.erase(part);
        }
        if (!isExpected) unexpected.insert(message.Text + " " + message.Trace);
    }
    for (const std::string& text : unexpected) ADD_FAILURE() << "Unexpected error: " << text;
    for (const std::string& part : unseen) ADD_FAILURE() << "No error was logged with: " << part;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Application::RunFrame(_frameTime);
}

void EngineTest::RunFor(double seconds) {
    // The small deduction keeps a rounding error from adding a frame. At 60 frames a second, 0.6
    // seconds is 36 frames even if the division gives a hair more, while 0.61 seconds is 36.6 and
    // becomes 37.
    RunFrames(ToInt(std::ceil(seconds / _frameTime - 1e-4)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first frame and once more after the last, so one that
    // already holds costs no frame.
    for (double waited = 0; !condition(); waited += _frameTime) {
        if (waited >= limit) return false;
        RunFrames();
    }
    return true;
}

std::string EngineTest::Define(std::string_view json) {
    // The counter gives "test/1", "test/2" and so on, which cannot clash with ids that fixtures
    // define by name, such as "test/Enemy".
    std::string id = "test/" + std::to_string(++_definedCount);
    Content::Define(id, json);
    return id;
}

int EngineTest::LoggedCount(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        _log, [&](const LogMessage& message) { return message.Text.find(part) != std::string::npos; }));
}

void EngineTest::RestartOnContent(const std::function<void(const std::filesystem::path& folder)>& change) {
    namespace fs = std::filesystem;
    const fs::path copy = DataFolder() / "content";
    Application::Stop();
    // An earlier copy goes first, so that its changes do not carry over and no link is already in
    // the way.
    fs::remove_all(copy);
    for (const auto& entry : fs::recursive_directory_iterator(_shippedContent)) {
        const fs::path link = copy / entry.path().lexically_relative(_shippedContent);
        fs::create_directories(link.parent_path());
        // These are links, so writing through one would alter the shipped file. `change` has to
        // remove the link before it puts a file in its place.
        if (entry.is_regular_file()) fs::create_symlink(entry.path(), link);
    }
    change(copy);
    Options.ContentFolder = copy;
    Application::Start(Options);
}

void EngineTest::DamageEntry(const std::filesystem::path& zip, std::string_view entry) {
    // A local header: its signature, 14 bytes, the stored size, 4 bytes, the name's length and the extra field's.
    constexpr std::size_t HeaderSize = 30, SizeAt = 18, NameLengthAt = 26, ExtraLengthAt = 28;
    // Zip numbers are little-endian, so the loop starts at the last byte: 0x34 0x12 gives 0x1234.
    const auto number = [](const std::string& bytes, std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return value;
    };
    std::string bytes = engine::ReadFile(zip);
    // The name may also occur in the central directory or inside other data. A hit counts only if
    // a local header's signature lies 30 bytes before it and the lengths agree: "a/b" found within
    // "a/bc" is passed over, as 3 is not 4.
    for (std::size_t name = bytes.find(entry); name != std::string::npos; name = bytes.find(entry, name + 1)) {
        const std::size_t header = name - HeaderSize;
        if (name < HeaderSize || bytes.compare(header, 4, "PK\3\4") != 0 ||
            number(bytes, header + NameLengthAt, 2) != entry.size()) {
            continue;
        }
        const std::size_t data = name + entry.size() + number(bytes, header + ExtraLengthAt, 2);
        // The byte in the middle of the stored data changes, so for 100 bytes the one at offset
        // 50; headers and sizes stay intact.
        bytes[data + number(bytes, header + SizeAt, 4) / 2] ^= 0xFF;
        // Removing first matters where `zip` is a link: the new bytes then go to a file of their
        // own, not into the link's target.
        std::filesystem::remove(zip);
        engine::WriteFile(zip, bytes);
        return;
    }
    throw std::logic_error(fmt::format("{} has no entry {}", zip.string(), entry));
}

namespace {

/// Packs a whole copy of the zip with what `change` made of its contents.
void Repack(const std::filesystem::path& zip, const std::function<void(Archive::Contents& contents)>& change) {
    Archive::Contents contents;
    {
        // The inner block closes the archive before its file is removed and written again.
        const Archive archive(zip);
        for (const std::string& each : archive.Ids()) {
            contents.Files[each] = {archive.ReadText(each).ToJson(), archive.ReadData(each)};
        }
        contents.Names.insert(archive.Names().begin(), archive.Names().end());
        contents.SceneIds = archive.SceneIds();
    }
    // If `change` throws, as it does for an unknown id, the zip has not been touched yet.
    change(contents);
    std::filesystem::remove(zip);
    Archive::Write(zip, contents);
}

}  // namespace

void EngineTest::RewriteText(const std::filesystem::path& zip, const std::string& id,
                             const std::function<std::string(std::string text)>& change) {
    Repack(zip, [&](Archive::Contents& contents) { contents.Files.at(id).Json = change(contents.Files.at(id).Json); });
}

void EngineTest::RemoveFile(const std::filesystem::path& zip, const std::string& id) {
    Repack(zip, [&](Archive::Contents& contents) {
        if (!contents.Files.erase(id)) throw std::logic_error(fmt::format("{} has no file {}", zip.string(), id));
    });
}

void EngineTest::RemoveData(const std::filesystem::path& zip, const std::string& id) {
    Repack(zip, [&](Archive::Contents& contents) {
        if (!contents.Files.at(id).Data) throw std::logic_error(fmt::format("{} has no data for {}", zip.string(), id));
        contents.Files.at(id).Data.reset();
    });
}

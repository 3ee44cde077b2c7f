#include "engine/assets/Archive.h"

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>

#include "engine/core/Hash.h"

namespace engine {

namespace {

constexpr const char* IndexName = "index";
/// A damaged header must not make us allocate without limit.
constexpr zip_uint64_t LargestEntry = 64 << 20;

using Zip = std::unique_ptr<zip, void (*)(zip*)>;

std::string DigestText(std::string_view bytes) {
    return fmt::format("{:016x}", Digest(bytes));
}

/// Exactly as `DigestText` writes it: any other form was not packed.
std::uint64_t ReadDigest(const std::string& name, const std::string& text) {
    constexpr std::size_t Digits = 16;
    const bool isWritten = text.size() == Digits && std::ranges::all_of(text, [](char c) {
                               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                           });
    if (!isWritten)
        throw ValueError(fmt::format("the digest of {} is {:?}, not {} hexadecimal digits", name, text, Digits));
    std::uint64_t digest = 0;
    std::from_chars(text.data(), text.data() + text.size(), digest, 16);
    return digest;
}

/// An id, or a name for one, as the packer writes them: steps of printable text between single slashes, none of them
/// "." or "..", so that no name leads out of the content.
const std::string& CheckedId(const std::string& id) {
    bool isWritten = !id.empty() && !id.starts_with('/') && !id.ends_with('/') && id.find("//") == id.npos;
    for (std::size_t start = 0; isWritten && start < id.size();) {
        const std::size_t end = std::min(id.find('/', start), id.size());
        const std::string_view step = std::string_view(id).substr(start, end - start);
        isWritten = step != "." && step != ".." && std::ranges::none_of(step, [](char c) {
                        return static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f;
                    });
        start = end + 1;
    }
    if (!isWritten) throw ValueError(fmt::format("{:?} is no id that a packer writes", id));
    return id;
}

/// The time that every entry carries, as a zip stores it: that of the sources when the build gives one, or else the
/// first that a zip can hold. The time of packing would make no two packs of the same content alike.
std::pair<zip_uint16_t, zip_uint16_t> EntryTime() {
    constexpr std::time_t Earliest = 315532800, Latest = 4354819198;  // 1 January 1980 to the end of 2107, in UTC
    std::time_t time = Earliest;
    if (const char* given = std::getenv("SOURCE_DATE_EPOCH"); given && *given) {
        long long seconds = 0;
        const auto [end, error] = std::from_chars(given, given + std::strlen(given), seconds);
        if (error != std::errc() || *end != '\0') {
            throw std::runtime_error(fmt::format("SOURCE_DATE_EPOCH is \"{}\", not a number of seconds", given));
        }
        time = std::clamp<long long>(seconds, Earliest, Latest);
    }
    std::tm utc{};
    gmtime_r(&time, &utc);
    return {static_cast<zip_uint16_t>(utc.tm_hour << 11 | utc.tm_min << 5 | utc.tm_sec / 2),
            static_cast<zip_uint16_t>((utc.tm_year - 80) << 9 | (utc.tm_mon + 1) << 5 | utc.tm_mday)};
}

/// Null, with the reason, when the file cannot be opened as a zip.
Zip OpenZip(const std::filesystem::path& file, int flags, std::string& reason) {
    int code = 0;
    Zip archive(zip_open(file.c_str(), flags, &code), zip_discard);
    if (archive) return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    return archive;
}

/// The bytes must live until the archive is closed. They are stored as they are: packing runs in every build.
bool AddEntry(zip* archive, const std::string& name, const std::string& bytes) {
    static const auto [time, date] = EntryTime();
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) zip_source_free(source);
    return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_dostime(archive, index, time, date, 0) == 0;
}

}  // namespace

void Archive::Write(const std::filesystem::path& file, const Contents& contents) {
    std::vector<std::pair<std::string, const std::string*>> entries;
    for (const auto& [id, entry] : contents.Files) {
        entries.emplace_back(id + ".json", &entry.Json);
        if (entry.Data) entries.emplace_back(id + ".data", &*entry.Data);
    }
    Value index = Value::Object({{"archive", file.filename().string()},
                                 {"ids", Value::List()},
                                 {"names", Value::Object()},
                                 {"scenes", Value::List(contents.SceneIds.begin(), contents.SceneIds.end())},
                                 {"digests", Value::Object()}});
    for (const auto& [id, entry] : contents.Files) index["ids"].AsList().emplace_back(id);
    for (const auto& [name, id] : contents.Names) index["names"][name] = id;
    for (const auto& [name, bytes] : entries) index["digests"][name] = DigestText(*bytes);
    const std::string indexText = index.ToJson(), indexDigest = DigestText(indexText);

    std::filesystem::create_directories(file.parent_path());
    std::string reason;
    Zip archive = OpenZip(file, ZIP_CREATE | ZIP_TRUNCATE, reason);
    if (!archive) throw std::runtime_error("Cannot write " + file.string() + ": " + reason);
    bool ok = AddEntry(archive.get(), IndexName, indexText);
    for (const auto& [name, bytes] : entries) ok = ok && AddEntry(archive.get(), name, *bytes);
    ok = ok && zip_set_archive_comment(archive.get(), indexDigest.data(), indexDigest.size()) == 0;
    if (!ok || zip_close(archive.get()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + zip_strerror(archive.get()));
    }
    (void)archive.release();  // Closing has freed it.
}

Archive::Archive(const std::filesystem::path& file) : _file(file), _zip(nullptr, zip_discard) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) throw Damaged(file.string() + " is a folder, not an archive");
    if (!std::filesystem::exists(file, error)) throw Damaged(file.string() + " is missing");
    if (std::filesystem::file_size(file, error) == 0) ThrowDamaged("it is empty");
    std::string reason;
    _zip = OpenZip(file, ZIP_RDONLY, reason);
    if (!_zip) ThrowDamaged(reason);

    const std::optional<std::string> indexText = ReadBytes(IndexName);
    if (!indexText) ThrowDamaged("it has no index");
    int length = 0;
    const char* comment = zip_get_archive_comment(_zip.get(), &length, ZIP_FL_ENC_RAW);
    if (!comment || std::string_view(comment, length) != DigestText(*indexText)) {
        ThrowDamaged("its index is not as it was packed");
    }
    // With its digest whole, the index is one that a packer wrote, but perhaps another version of it, or a forger:
    // whatever fails to read in it is damage to the archive, which the player mends by installing again.
    try {
        ReadIndex(Value::Parse(*indexText));
    } catch (const Damaged&) {
        throw;
    } catch (const std::exception& error) {
        ThrowDamaged(fmt::format("its index cannot be read ({})", error.what()));
    }
}

void Archive::ReadIndex(const Value& index) {
    const std::string& name = index.Get("archive").AsString();
    if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        throw ValueError(fmt::format("the archive's name {:?} holds a control character", name));
    }
    if (name != _file.filename()) ThrowDamaged("it holds the archive " + name + " instead");
    for (const Value& id : index.Get("ids").AsList()) _ids.push_back(CheckedId(id.AsString()));
    for (const auto& [name, id] : index.Get("names").AsObject()) _names[CheckedId(name)] = CheckedId(id.AsString());
    for (const auto& [name, digest] : index.Get("digests").AsObject()) {
        _digests[name] = ReadDigest(name, digest.AsString());
    }
    std::ranges::sort(_ids);
    for (const Value& id : index.Get("scenes").AsList()) _sceneIds.push_back(CheckedId(id.AsString()));
    // Or the file would read as absent, and be told as a file that does not parse.
    for (const std::string& id : _ids) {
        if (!_digests.contains(id + ".json"))
            throw ValueError("it lists " + id + " without the digest of " + id + ".json");
    }
    // An entry without a digest would be read as absent, or its data made anew, whatever its bytes: each must have
    // one, so that damage is told as damage.
    for (zip_int64_t entry = 0; entry < zip_get_num_entries(_zip.get(), 0); ++entry) {
        const char* entryName = zip_get_name(_zip.get(), static_cast<zip_uint64_t>(entry), ZIP_FL_ENC_RAW);
        if (!entryName) throw ValueError("the name of an entry cannot be read");
        if (entryName != std::string_view(IndexName) && !_digests.contains(entryName))
            throw ValueError(fmt::format("it holds {:?} without its digest", entryName));
    }
    // A name that stands for another name could go round for ever.
    std::erase_if(_names, [&](const auto& name) { return name.first != name.second && _names.contains(name.second); });
}

bool Archive::Has(std::string_view id) const {
    return std::binary_search(_ids.begin(), _ids.end(), id);
}

Value Archive::ReadText(const std::string& id) const {
    return Value::Parse(ReadEntry(id + ".json").value_or(""));
}

std::optional<std::string> Archive::ReadData(const std::string& id) const {
    return ReadEntry(id + ".data");
}

std::string Archive::FindAlias(std::string_view name) const {
    const auto found = _names.find(name);
    return found == _names.end() || found->second == name ? "" : found->second;
}

void Archive::Verify() const {
    for (const auto& [name, digest] : _digests) ReadEntry(name);
}

std::optional<std::string> Archive::ReadEntry(const std::string& name) const {
    const auto packed = _digests.find(name);
    if (packed == _digests.end()) return {};
    std::optional<std::string> bytes = ReadBytes(name);
    if (!bytes) ThrowDamaged(name + " is missing");
    if (Digest(*bytes) != packed->second) ThrowDamaged(name + " is not as it was packed");
    return bytes;
}

std::optional<std::string> Archive::ReadBytes(const std::string& name) const {
    zip_stat_t status;
    if (zip_stat(_zip.get(), name.c_str(), 0, &status) != 0) return {};

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(_zip.get(), status.index, 0),
                                                                  zip_fclose);
    if (entry && status.size <= LargestEntry) {
        std::string bytes(status.size, '\0');
        char beyond = 0;
        // The checksum is tested by the read that finds the end.
        const bool isWhole = zip_fread(entry.get(), bytes.data(), bytes.size()) == std::ssize(bytes);
        if (isWhole && zip_fread(entry.get(), &beyond, 1) == 0) return bytes;
    }
    ThrowDamaged(name + " cannot be read");
}

Archive::Damaged Archive::Damage(std::string_view what) const {
    return Damaged(fmt::format("{} is damaged: {}", _file.string(), what));
}

void Archive::ThrowDamaged(std::string_view what) const {
    throw Damage(what);
}

}  // namespace engine

#include "engine/assets/Archive.h"

#include <zip.h>

#include <algorithm>

namespace engine {

namespace {

constexpr const char* IndexName = "index";
/// A damaged header must not make us allocate without limit.
constexpr zip_uint64_t LargestEntry = 64 << 20;

using Zip = std::unique_ptr<zip, void (*)(zip*)>;

Zip OpenZip(const std::filesystem::path& file, int flags) {
    int code = 0;
    Zip archive(zip_open(file.c_str(), flags, &code), zip_discard);
    if (archive) return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error("Cannot open " + file.string() + ": " + reason);
}

/// The bytes must live until the archive is closed. They are stored as they are: packing runs in every build.
bool AddEntry(zip* archive, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) zip_source_free(source);
    return index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0;
}

}  // namespace

void Archive::Write(const std::filesystem::path& file, const Contents& contents) {
    Value index = Value::Object({{"ids", Value::List()},
                                 {"names", Value::Object()},
                                 {"scenes", Value::List(contents.SceneIds.begin(), contents.SceneIds.end())}});
    for (const auto& [id, entry] : contents.Files) index["ids"].AsList().emplace_back(id);
    for (const auto& [name, id] : contents.Names) index["names"][name] = id;
    const std::string indexText = index.ToJson();

    std::filesystem::create_directories(file.parent_path());
    Zip archive = OpenZip(file, ZIP_CREATE | ZIP_TRUNCATE);
    bool ok = AddEntry(archive.get(), IndexName, indexText);
    for (const auto& [id, entry] : contents.Files) {
        ok = ok && AddEntry(archive.get(), id + ".json", entry.Json);
        ok = ok && (!entry.Data || AddEntry(archive.get(), id + ".data", *entry.Data));
    }
    if (!ok || zip_close(archive.get()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + zip_strerror(archive.get()));
    }
    (void)archive.release();  // Closing has freed it.
}

Archive::Archive(const std::filesystem::path& file) : _file(file), _zip(OpenZip(file, ZIP_RDONLY)) {
    try {
        const Value index = Value::Parse(ReadEntry(IndexName).value_or(""));
        for (const Value& id : index.Get("ids").AsList()) _ids.push_back(id.AsString());
        for (const auto& [name, id] : index.Get("names").AsObject()) _names[name] = id.AsString();
        for (const Value& id : index.Get("scenes").AsList()) _sceneIds.push_back(id.AsString());
    } catch (const ValueError& error) {
        throw std::runtime_error(file.string() + " has no readable index: " + error.what());
    }
    std::ranges::sort(_ids);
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
    for (const std::string& id : _ids) {
        if (!ReadEntry(id + ".json")) throw Damaged(_file.string() + " is damaged: " + id + " is missing");
        ReadData(id);
    }
}

std::optional<std::string> Archive::ReadEntry(const std::string& name) const {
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
    throw Damaged(_file.string() + " is damaged: " + name + " cannot be read");
}

}  // namespace engine

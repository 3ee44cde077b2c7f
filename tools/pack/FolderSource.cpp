/*
 * Presents a content folder as assets, whose ids are relative paths without the extension. The
 * constructor walks the folder once, recording the files and reading each bundle.json; an asset's
 * contents are read when asked for. Replacements and deletions are held in memory, so the disk
 * stays as it is and Restore has only to forget them. Text goes through Json, which caches what it
 * parsed, so whatever changes a file's text must also drop its cache entry.
 */
#include "tools/pack/FolderSource.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/types/Types.h"

namespace pack {

using namespace engine;
namespace fs = std::filesystem;

FolderSource::FolderSource(fs::path root) : _root(std::move(root)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_root)) {
        const fs::path relative = entry.path().lexically_relative(_root);
        if (!entry.is_regular_file() || relative.filename().string().starts_with('.')) continue;
        // A file refused with a ValueError costs one line, and the walk goes on; other exceptions
        // leave the constructor.
        try {
            relative.filename() == "bundle.json" ? AddBundle(relative) : AddFile(relative);
        } catch (const ValueError& error) {
            Log::Error("content/{}: {}", relative.string(), error.what());
        }
    }
    // The directory iterator promises no order. Sorting gives the same one on each run, and
    // BundleOf takes the first match in it.
    std::ranges::sort(_bundles, {}, &Bundle::Name);
}

void FolderSource::AddFile(const fs::path& relative) {
    // "ui/icon.svg" gives the id "ui/icon" and the extension ".svg", so "ui/icon.json" shares its
    // entry, whichever is met first.
    const std::string extension = relative.extension(), id = fs::path(relative).replace_extension();
    if (extension == ".json") {
        _files[id].HasJson = true;
        return;
    }
    const auto importer = std::ranges::find(Types::All(), extension, &TypeInfo::FileExtension);
    if (extension.empty() || importer == Types::All().end()) throw ValueError("no type imports this file; remove it");
    // Looked up after the check above, because operator[] adds an entry and a file without an
    // importer must leave none.
    File& file = _files[id];
    if (!file.ImportedExtension.empty()) throw ValueError("another imported file has the same name; rename one");
    file.ImportedExtension = extension;
    file.ImportedType = (*importer)->Name;
}

void FolderSource::AddBundle(const fs::path& relative) {
    Bundle bundle{.Folder = relative.parent_path().string() + "/"};
    const Value text = Value::Parse(ReadFile(_root / relative));
    for (const auto& [name, value] : text.AsObject()) {
        if (name == "bundle") {
            bundle.Name = ToLower(value.AsString());
        } else if (name == "prefix") {
            bundle.Prefix = value.AsString() + "/";
        } else if (name == "assets") {
            for (const auto& [asset, id] : value.AsObject()) bundle.Assets[ToLower(asset)] = id.AsString();
        } else {
            throw ValueError("a bundle has no \"" + name + "\"" + Suggest(name, {"bundle", "prefix", "assets"}));
        }
    }
    if (bundle.Name.empty()) throw ValueError("give the bundle's name as \"bundle\"");
    _bundles.push_back(std::move(bundle));
}

std::vector<std::string> FolderSource::Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, file] : _files) {
        if (!_deleted.contains(id)) ids.push_back(id);
    }
    return ids;
}

// The reference survives the parsing of other ids, as map nodes do not move, but Replace or
// Restore of this id ends it. An id that is not parsed, replaced or in the folder throws from
// at().
const Value& FolderSource::Json(const std::string& id) const {
    static const Value None = Value::Object();
    if (const auto parsed = _parsed.find(id); parsed != _parsed.end()) return parsed->second;
    const auto replaced = _replaced.find(id);
    if (replaced == _replaced.end() && !_files.at(id).HasJson) return None;
    Value text =
        replaced != _replaced.end() ? Value::Parse(replaced->second) : Value::Parse(ReadFile(_root / (id + ".json")));
    // A failed parse throws before this point, so nothing is cached and the next call tries again.
    return _parsed.emplace(id, std::move(text)).first->second;
}

void FolderSource::Replace(const std::string& id, std::string json) {
    _replaced[id] = std::move(json);
    _parsed.erase(id);
}

void FolderSource::Delete(const std::string& id) {
    _deleted.insert(id);
}

void FolderSource::ReplaceData(const std::string& id, std::string data) {
    _replacedData[id] = std::move(data);
}

void FolderSource::Restore(const std::string& id) {
    _deleted.erase(id);
    _replaced.erase(id);
    _replacedData.erase(id);
    _parsed.erase(id);
}

Value FolderSource::ReadText(const std::string& id) const {
    const File& file = _files.at(id);
    // A copy, so that the type added below stays out of the cached value. An imported file without
    // JSON yields an object that holds just its type.
    Value text = Json(id);
    if (!file.ImportedType.empty() && !text.Find("type")) text["type"] = file.ImportedType;
    return text;
}

std::optional<std::string> FolderSource::ReadData(const std::string& id) const {
    const std::string& extension = _files.at(id).ImportedExtension;
    if (const auto replaced = _replacedData.find(id); replaced != _replacedData.end()) return replaced->second;
    return extension.empty() ? std::nullopt : std::optional(ReadFile(_root / (id + extension)));
}

std::string FolderSource::ExtensionOf(std::string_view id) const {
    const auto found = _files.find(id);
    if (found == _files.end() || found->second.HasJson) return ".json";
    return found->second.ImportedExtension;
}

std::string FolderSource::BundleOf(std::string_view id) const {
    // Folder ends in a slash, so "maps/" does not match "maps2/cave".
    const auto found =
        std::ranges::find_if(_bundles, [&](const Bundle& bundle) { return id.starts_with(bundle.Folder); });
    return found == _bundles.end() ? "" : found->Name;
}

}  // namespace pack

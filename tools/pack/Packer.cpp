/*
 * Loads content through a mounted FolderSource and turns it into archives, one for the resources
 * and one for each bundle. The calls share _archives: Check fills it with texts, data and names,
 * Bake replaces the data of assets that need baking, and Write saves the result, so they must run
 * in that order. Check first loads the files, then gathers the names and scene numbers they claim,
 * and reports inherited faults after both, when the loading that finds heirs is done. Content
 * problems are logged rather than thrown, so the caller has to watch the log before it goes on to
 * write.
 */
#include "tools/pack/Packer.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/assets/Content.h"
#include "engine/assets/Document.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tools/pack/Needs.h"
#include "tools/pack/ShaderCheck.h"

namespace pack {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* PlatformFolder = "StandaloneLinux";

// File points into the maps of _archives, so these must not lose entries while jobs exist. Failure
// is filled by the worker and logged after the join, which keeps the lines in the order of the
// jobs.
struct BakeJob {
    const Asset* Source;
    std::string Id;
    Archive::Contents::File* File;
    std::string Failure;
};

// The cache file is named by the id and a hash of the JSON with the bake version. When either
// changes, the name does too, so the asset is baked anew and the former result is simply not
// found.
void Run(BakeJob& job, const fs::path& cache) {
    const std::size_t key = std::hash<std::string>()(job.File->Json + std::to_string(job.Source->BakeVersion()));
    const fs::path kept = cache / fmt::format("{}.{:x}", job.Id, key);
    try {
        const bool isKept = !cache.empty() && fs::exists(kept);
        job.File->Data = isKept ? ReadFile(kept) : job.Source->Bake();
        if (!isKept && !cache.empty()) WriteFile(kept, *job.File->Data);
    } catch (const std::exception& error) {
        // An exception that left a worker thread would end the whole program.
        job.Failure = error.what();
    }
}

}  // namespace

Packer::Packer(const fs::path& content, Scope scope) : _source(content), _scope(scope) {
    Content::Mount(_source);
}

// This body runs before the members are destroyed, so Content is closed while _source still
// exists.
Packer::~Packer() {
    Content::Close();
}

void Packer::Check(const std::vector<std::string>& only) {
    // Every other file is read with the project's settings.
    if (_scope == Scope::Game && !CheckProjectSettings()) return;
    // Claim refuses a name that has an owner, even the same file, so claims left from an earlier
    // Check would make every claimant clash with itself.
    _archives.clear();
    const std::vector<std::string> ids = only.empty() ? _source.Ids() : only;
    for (const std::string& id : ids) {
        try {
            Add(id);
        } catch (const ValueError& error) {
            Log::Error("content/{}.json: {}", id, error.what());
        }
    }
    Archive::Contents& resources = _archives[""];
    // Claims come from all files even when few are checked, as the other party to a clash may be
    // outside `only`.
    for (const std::string& id : _source.Ids()) {
        try {
            Claim(id, resources);
        } catch (const ValueError& error) {
            Log::Error("content/{}.json: {}", id, error.what());
        }
    }
    const bool someFileIsUnusable =
        std::ranges::any_of(ids, [](const std::string& id) { return !Document::Find(id)->IsUsable(); });
    if (_scope == Scope::Game) CheckServicesAndScenes(resources.Names, resources.SceneIds, someFileIsUnusable);
    for (const Document* missing : Document::Missing()) ReportHeirs(*missing);
    for (const std::string& id : ids) ReportHeirs(*Document::Find(id));
    if (!only.empty()) return;

    CheckShaders();
    for (const FolderSource::Bundle& bundle : _source.Bundles()) {
        Archive::Contents& archive = _archives[bundle.Name];
        for (const auto& [id, file] : archive.Files) {
            if (Document::Find(id)->IsAbstract()) continue;
            // With folder "maps/" and prefix "Art/", the id "maps/Cave" gets the name
            // "art/cave.json". An abstract file stays in the archive but gets no such name.
            archive.Names[ToLower(bundle.Prefix + id.substr(bundle.Folder.size()) + ".json")] = id;
        }
        for (const auto& [name, id] : bundle.Assets) {
            archive.Names[name] = id;
            if (_source.Has(id)) continue;
            Log::Error("content/{}bundle.json: assets: there is no file \"{}\"{}", bundle.Folder, id,
                       Suggest(id, _source.Ids()));
        }
    }
}

void Packer::ReportHeirs(const Document& document) {
    for (const Document::Fault& fault : document.Faults) {
        if (fault.Heirs.empty()) continue;
        Log::Warning("{}: {}{}inherited by {} file{}", document.File(), fault.Place, fault.Place.empty() ? "" : ": ",
                     fault.Heirs.size(), fault.Heirs.size() == 1 ? "" : "s");
    }
}

void Packer::Add(const std::string& id) {
    // Called for its loading; the object is not needed. Coming first, it leaves no archive entry
    // when it throws.
    Content::FindObject(id);
    const Value& text = *Content::Text(id);
    _archives[_source.BundleOf(id)].Files[id] = {text.ToJson(), _source.ReadData(id)};
}

void Packer::Claim(const std::string& id, Archive::Contents& resources) {
    // What a file claims is its own, and not inherited. One that cannot be read claims nothing, and has its line.
    const Value* read = nullptr;
    try {
        read = &_source.Json(id);
    } catch (const std::exception&) {
        return;
    }
    const Value& text = *read;
    if (!text.IsObject()) return;
    // An empty owner means that the name or number is free. On a clash the earlier id, in the
    // sorted order of Ids, keeps it.
    const auto claim = [&](std::string& owner, const char* what) {
        if (!owner.empty()) throw ValueError(std::string(what) + ": " + owner + " has the same; change one");
        owner = id;
    };
    if (const Value* resource = text.Find("resource")) claim(resources.Names[resource->AsString()], "resource");
    if (const Value* scene = text.Find("scene")) {
        constexpr int MostScenes = 100;
        const int index = scene->AsInt();
        // Tested before the resize, so that a stray large number cannot grow the list. If scene 3
        // comes first, the list gets four slots, and 0 to 2 stay empty until claimed; those still
        // empty at the end are the gaps that CheckServicesAndScenes looks for.
        if (index < 0 || index >= MostScenes) throw ValueError("scene: number the scenes from 0 up");
        if (index >= std::ssize(resources.SceneIds)) resources.SceneIds.resize(index + 1);
        claim(resources.SceneIds[index], "scene");
    }
}

void Packer::Bake(const fs::path& cache) {
    std::vector<BakeJob> jobs;
    for (auto& [name, archive] : _archives) {
        for (auto& [id, file] : archive.Files) {
            const Asset* asset = Content::Find<Asset>(id);
            if (asset && asset->BakeVersion() > 0 && !Document::Find(id)->IsAbstract())
                jobs.push_back({asset, id, &file});
        }
    }
    // Each increment hands out an index once, so no two workers share a job and the jobs need no
    // lock.
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the number is not known.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            for (std::size_t job = next++; job < jobs.size(); job = next++) Run(jobs[job], cache);
        });
    }
    for (std::thread& worker : workers) worker.join();
    for (const BakeJob& job : jobs) {
        if (!job.Failure.empty()) Log::Error("content/{}.json: {}", job.Id, job.Failure);
    }
}

void Packer::Write(const fs::path& out) {
    const fs::path bundles = out / "AssetBundles" / PlatformFolder;
    // Otherwise the archive of a bundle that is gone would remain from an earlier run.
    fs::remove_all(bundles);

    Value::List names;
    for (const auto& [name, archive] : _archives) {
        if (name.empty()) continue;
        Archive::Write(bundles / name, archive);
        names.emplace_back(name);
    }
    Archive::Contents manifest;
    manifest.Files["manifest"].Json = Value::Object({{"type", "AssetBundleManifest"}, {"bundles", names}}).ToJson();
    manifest.Names["assetbundlemanifest"] = "manifest";
    Archive::Write(bundles / PlatformFolder, manifest);

    // Last, because the build takes this file as the sign that packing is complete.
    Archive::Write(out / "resources.zip", _archives[""]);
}

std::vector<std::string> Packer::UnusedTypes() const {
    // Write makes the manifest itself, so no content file would show this type as used.
    std::set<std::string> used{"AssetBundleManifest"};
    for (const std::string& id : _source.Ids()) {
        for (const std::string& name : Document::Find(id)->UsedTypes) {
            // A used type also marks its bases, so a base is not listed while something derived
            // from it is in use.
            for (const TypeInfo* type = Types::Find(name); type; type = type->Base) used.insert(type->Name);
        }
    }
    std::vector<std::string> unused;
    for (const TypeInfo* type : Types::All()) {
        if (type->Create && !used.contains(type->Name)) unused.push_back(type->Name);
    }
    return unused;
}

}  // namespace pack

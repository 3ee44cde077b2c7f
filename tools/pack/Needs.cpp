#include "tools/pack/Needs.h"

#include <algorithm>

#include "engine/assets/Document.h"
#include "engine/core/Log.h"
#include "engine/types/Types.h"

namespace pack {

using namespace engine;

namespace {

/// A file that cannot serve as anything, or that a file names and is missing, has had its line already, and whatever
/// it should have held follows from it.
bool IsToldAlready(std::string_view id) {
    const Document* document = Document::Find(id);
    const auto isIt = [&](const Document* missing) { return missing->Id == id; };
    return document ? !document->IsUsable() : std::ranges::any_of(Document::Missing(), isIt);
}

bool CheckSetting(const TypeInfo& type) {
    const std::string& id = type.LoadedByName.Id;
    try {
        Content::Load(id, type);
        return true;
    } catch (const std::exception& error) {
        if (!IsToldAlready(id)) Log::Error("{}", error.what());
        return false;
    }
}

/// A service is written in services/, under its name in lower case.
void CheckService(const TypeInfo& type, const std::map<std::string, std::string>& resources) {
    const std::string& resource = type.LoadedByName.Resource;
    if (const auto claimed = resources.find(resource); claimed != resources.end()) {
        if (IsToldAlready(claimed->second)) return;
        try {
            Content::Load(claimed->second, type);
        } catch (const std::exception&) {
            Log::Error("content/{}.json: it holds no {}, which the game loads from it as its service", claimed->second,
                       type.Name);
        }
        return;
    }
    std::string id = "services/" + ToLower(resource.substr(resource.find('[') + 1));
    id.pop_back();
    if (IsToldAlready(id)) return;
    if (Document::Find(id)) {
        Log::Error("content/{}.json: give it \"resource\": \"{}\", the name by which the game loads its {}", id,
                   resource, type.Name);
    } else {
        Log::Error("content/{}.json is missing: write the {} service there, with \"resource\": \"{}\"", id, type.Name,
                   resource);
    }
}

}  // namespace

std::vector<const TypeInfo*> LoadedByName() {
    std::vector<const TypeInfo*> types;
    std::ranges::copy_if(Types::All(), std::back_inserter(types),
                         [](const TypeInfo* type) { return !type->LoadedByName.IsEmpty(); });
    return types;
}

bool CheckProjectSettings() {
    // Each is read with those before it: after one fails, the rest would only tell its fault again.
    for (const TypeInfo* type : LoadedByName()) {
        if (!type->LoadedByName.Id.empty() && !CheckSetting(*type)) return false;
    }
    return true;
}

void CheckServicesAndScenes(const std::map<std::string, std::string>& resources, const std::vector<std::string>& scenes,
                            bool someFileIsUnusable) {
    for (const TypeInfo* type : LoadedByName()) {
        if (!type->LoadedByName.Resource.empty()) CheckService(*type, resources);
    }

    // The game starts with scene 0. A number that no file claims may be that of a file that could not be read, which
    // has had its line.
    const auto gap = std::ranges::find(scenes, std::string());
    if ((scenes.empty() || gap != scenes.end()) && !someFileIsUnusable) {
        const int missing = static_cast<int>(gap - scenes.begin());
        const auto next = std::find_if(gap, scenes.end(), [](const std::string& id) { return !id.empty(); });
        if (next == scenes.end()) {
            Log::Error("no file is scene {}, which the game starts with; give one \"scene\": 0", missing);
        } else {
            Log::Error("content/{}.json: scene: there is no scene {}; number the scenes from 0 up", *next, missing);
        }
    }
}

}  // namespace pack

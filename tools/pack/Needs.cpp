#include "tools/pack/Needs.h"

#include <algorithm>

#include "engine/assets/Document.h"
#include "engine/audio/AudioSettings.h"
#include "engine/canvas/text/TextSettings.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/ProjectNames.h"
#include "game/run/Bundles.h"
#include "game/run/Game.h"
#include "game/run/GameCamera.h"
#include "game/run/GameData.h"
#include "game/run/GameSettings.h"
#include "game/run/map/Map.h"
#include "game/ui/GameUI.h"
#include "game/ui/fx/GameFX.h"
#include "meta/Meta.h"
#include "meta/backend/Backend.h"
#include "meta/catalogue/MetaData.h"
#include "toolkit/audio/Audio.h"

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

template <class T>
bool CheckSetting(std::string_view id) {
    try {
        Content::Load<T>(id);
        return true;
    } catch (const std::exception& error) {
        if (!IsToldAlready(id)) Log::Error("{}", error.what());
        return false;
    }
}

/// A service is written in services/, under its name in lower case.
template <class T>
void CheckService(const std::map<std::string, std::string>& resources) {
    const std::string resource = T::TemplateResource();
    const std::string_view type = TypeName<T>();
    if (const auto claimed = resources.find(resource); claimed != resources.end()) {
        if (!Content::Find<T>(claimed->second) && !IsToldAlready(claimed->second)) {
            Log::Error("content/{}.json: it holds no {}, which the game loads from it as its service", claimed->second,
                       type);
        }
        return;
    }
    std::string id = "services/" + ToLower(resource.substr(resource.find('[') + 1));
    id.pop_back();
    if (IsToldAlready(id)) return;
    if (Document::Find(id)) {
        Log::Error("content/{}.json: give it \"resource\": \"{}\", the name by which the game loads its {}", id,
                   resource, type);
    } else {
        Log::Error("content/{}.json is missing: write the {} service there, with \"resource\": \"{}\"", id, type,
                   resource);
    }
}

}  // namespace

bool CheckProjectSettings() {
    // The names of layers and tags come first, as the others are read with them.
    return CheckSetting<ProjectNames>("project/names") && CheckSetting<AudioSettings>("project/audio") &&
           CheckSetting<PhysicsSettings>("project/physics") && CheckSetting<TextSettings>("project/text");
}

void CheckServicesAndScenes(const std::map<std::string, std::string>& resources, const std::vector<std::string>& scenes,
                            bool someFileIsUnusable) {
    CheckService<toolkit::Audio>(resources);
    CheckService<meta::Backend>(resources);
    CheckService<game::Bundles>(resources);
    CheckService<game::GameCamera>(resources);
    CheckService<game::GameData>(resources);
    CheckService<game::GameFX>(resources);
    CheckService<game::GameSettings>(resources);
    CheckService<game::GameUI>(resources);
    CheckService<game::Game>(resources);
    CheckService<game::Map>(resources);
    CheckService<meta::MetaData>(resources);
    CheckService<meta::Meta>(resources);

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

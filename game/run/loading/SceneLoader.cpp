/*
 * Loads the named scenes additively with activation held back, releases them together, then swaps
 * out the active scene.
 */
#include "game/run/loading/SceneLoader.h"

#include "engine/scene/Scenes.h"

namespace game {

using namespace engine;

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Field("SceneNames", &SceneLoader::SceneNames);
}

void SceneLoader::OnStart() {
    if (!SceneNames.empty()) StartRoutine(LoadAll());
}

Routine SceneLoader::LoadAll() {
    std::vector<std::shared_ptr<SceneLoad>> loads;
    for (const std::string& name : SceneNames) {
        loads.emplace_back(Scenes::Load(name, LoadMode::Additive))->AllowActivation = false;
    }
    do {
        co_await Seconds(0.1f);
    } while (std::ranges::any_of(loads, [](const auto& load) { return load->Progress < 0.9f; }));

    // Reached only when every load stands at 0.9 or more, so no scene starts ahead of a slower
    // one.
    for (const auto& load : loads) load->AllowActivation = true;
    while (!loads.front()->IsDone) co_await NextFrame();

    if (Scene* first = Scenes::Find(SceneNames.front())) {
        // Unload comes first, because after SetActive the active scene would be the new one.
        Scenes::Unload(Scenes::Active());
        Scenes::SetActive(*first);
    }
}

}  // namespace game

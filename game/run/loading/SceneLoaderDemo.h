#pragma once

#include "engine/scene/Scenes.h"

namespace game {

/// Lets a button replace every loaded scene by the one that it names.
class SceneLoaderDemo : public engine::Component {
public:
    static void Describe(engine::Type<SceneLoaderDemo>& type) {
        type.Method("LoadSceneDemo", &SceneLoaderDemo::LoadSceneDemo);
    }

    void LoadSceneDemo(const std::string& sceneName) { engine::Scenes::Load(sceneName); }
};

}  // namespace game

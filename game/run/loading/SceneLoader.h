#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Loads scenes side by side, activates them together, and lets the first take the place of the active one.
class SceneLoader : public engine::Component {
public:
    static void Describe(engine::Type<SceneLoader>& type);

    std::vector<std::string> SceneNames;

private:
    void OnStart() override;
    engine::Routine LoadAll();
};

}  // namespace game

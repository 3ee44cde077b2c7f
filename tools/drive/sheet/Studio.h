#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/textures/Bitmap.h"
#include "engine/scene/Component.h"
#include "tools/drive/sheet/ContactSheet.h"

namespace engine {
class Sprite;
}

namespace drive {

/// Photographs one piece of content at a time, framed and lit as in the game.
class Studio {
public:
    struct Shots {
        std::vector<engine::Bitmap> Pictures;
        std::string Remarks;
    };

    explicit Studio(const SheetOptions& options);
    /// No pictures for what cannot be seen, such as a sound.
    Shots Shoot(const std::string& id);

private:
    Shots ShootAnything(const std::string& id);
    void AddCaption(engine::Bitmap& picture, const std::string& text);
    Shots ShootSprite(engine::Sprite& sprite);
    Shots ShootInWorld(engine::Node& original, bool isModel);
    Shots ShootInterface(engine::Node& original);

    /// Copies the template, and calls `visit` at each moment that the options ask for. The copy is destroyed after.
    void Play(engine::Node& original, engine::Node* parent, const std::function<void(engine::Node&)>& visit);
    /// Sizes the screen to a cell, and answers a camera that clears it.
    engine::Node& SetUpCamera(glm::ivec2 size, engine::Color background);
    glm::ivec2 CellSize(glm::ivec2 otherwise) const;
    engine::Node& TemplateOf(const std::string& json);

    const SheetOptions& _options;
    int _templateCount = 0;
};

}  // namespace drive

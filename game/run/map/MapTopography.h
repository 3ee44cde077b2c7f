#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"

namespace game {

/// A room's size and the box that the camera may scroll in. When it starts, it fences the room with four unseen walls.
class MapTopography : public engine::Component {
public:
    static void Describe(engine::Type<MapTopography>& type);

    /// Along x.
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    /// Along z.
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    /// Halves go to even.
    glm::ivec2 Size() const;
    void SetSize(glm::ivec2 size);

    engine::Vec3 Center() const { return GetNode().Position(); }
    engine::Bounds Bounds() const { return engine::Bounds::FromCenter(Center(), {_width, 1, _height}); }

    /// The size of room, along x and z, that the camera shows without scrolling.
    static engine::Vec2 CameraScrollPadding();
    /// Where the camera's focus may move.
    engine::Bounds CameraScrollBounds() const;

private:
    void OnStart() override;
    void CreateBorder(std::string name, engine::Vec3 position, engine::Vec3 outward, float width);

    float _width = 8;
    float _height = 50;
};

}  // namespace game

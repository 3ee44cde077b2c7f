/*
 * Turns a room's width and height into the bounds that the camera's focus may move in and into
 * four wall nodes along the edges, children of this node. The walls take the size that holds when
 * OnStart runs, so a size set later changes the camera bounds but not the walls.
 */
#include "game/run/map/MapTopography.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/GameCamera.h"
#include "game/run/GameSettings.h"
#include "game/run/Layer.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 WideScrollPadding{12, 14}, NarrowScrollPadding{6.5f, 14};
constexpr float NarrowScrollShift = 0.5f;

bool UsesWideCamera() {
    return GameSettings::Instance().Variant() == GameSettings::VariantType::Camera1;
}

}  // namespace

void MapTopography::Describe(Type<MapTopography>& type) {
    type.Field("_width", &MapTopography::_width).Above(0);
    type.Field("_height", &MapTopography::_height).Above(0);
}

glm::ivec2 MapTopography::Size() const {
    return {RoundToInt(_width), RoundToInt(_height)};
}

void MapTopography::SetSize(glm::ivec2 size) {
    _width = static_cast<float>(size.x);
    _height = static_cast<float>(size.y);
}

Vec2 MapTopography::CameraScrollPadding() {
    return UsesWideCamera() ? WideScrollPadding : NarrowScrollPadding;
}

Bounds MapTopography::CameraScrollBounds() const {
    const Vec3 shift{UsesWideCamera() ? 0 : NarrowScrollShift, 0, GameCamera::Instance().TargetHeight()};
    // A room smaller than the padding would give a negative size, so that axis shrinks to a point
    // instead: width 8 less the wide padding of 12 is -4, which becomes 0, and the camera cannot
    // scroll sideways.
    const Vec2 size = glm::max(Vec2(_width, _height) - CameraScrollPadding(), 0.0f);
    return engine::Bounds::FromCenter(Center() - shift, {size.x, 0, size.y});
}

void MapTopography::OnStart() {
    CreateBorder("TopBorder", Forward * (_height / 2), Forward, _width);
    CreateBorder("RightBorder", Right * (_width / 2), Right, _height);
    CreateBorder("BottomBorder", -Forward * (_height / 2), -Forward, _width);
    CreateBorder("LeftBorder", -Right * (_width / 2), -Right, _height);
}

void MapTopography::CreateBorder(std::string name, Vec3 position, Vec3 outward, float width) {
    Node& wall = Node::Create(std::move(name), &GetNode());
    wall.SetLocalPosition(position + Up * 0.5f);
    // Facing outward turns the wall's local x along the edge, so the scale below stretches the
    // unit-wide collider and obstacle to the edge's full length.
    wall.SetLocalRotation(LookRotation(outward));
    wall.SetLocalScale({width, 1, 1});
    wall.SetLayer(Layer::ObstaclePhysicPit());
    wall.AddComponent<BoxCollider>().SetSize({1, 1, 0});

    // Pits are not among the navigation's sources, so a block just outside the edge keeps paths in, flyers' too.
    auto& obstacle = wall.AddComponent<NavObstacle>();
    obstacle.Center = {0, 1, 0.5f};
    obstacle.Size = {1, 4, 1};
}

}  // namespace game

/*
 * Keeps a list of the enabled obstacles, which each one joins in `OnEnable` and leaves in
 * `OnDisable`.
 */
#include "engine/navigation/NavObstacle.h"

namespace engine {
namespace {

std::vector<NavObstacle*>& Enabled() {
    static auto& obstacles = *new std::vector<NavObstacle*>;  // Never freed: scenes close during shutdown too.
    return obstacles;
}

}  // namespace

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Field("shape", &NavObstacle::Shape);
    type.Field("center", &NavObstacle::Center);
    type.Field("size", &NavObstacle::Size);
    type.Field("radius", &NavObstacle::Radius).AtLeast(0);
    type.Field("height", &NavObstacle::Height).AtLeast(0);
}

// A view of the live list: enabling or disabling an obstacle can invalidate it, so don't do either
// while looping over it.
std::span<NavObstacle* const> NavObstacle::All() {
    return Enabled();
}

void NavObstacle::OnEnable() {
    Enabled().push_back(this);
}

void NavObstacle::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace engine

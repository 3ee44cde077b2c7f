#pragma once

namespace engine {
class Collider;
class Node;
}  // namespace engine

/// How every kind of plant bends: wind and a fading wiggle push a twist from -1 to 1, which relaxes by itself.
namespace game::WindBend {

/// The wiggle that a collider gives the plant by entering it. 0 for one that stirs nothing.
float WiggleFrom(const engine::Collider& other, const engine::Node& plant);
float FadeWiggle(float wiggle, float& velocity);
/// `mass` is a dead zone: weaker pushes do nothing. `strength` is how fast the plant straightens.
float NextTwist(float twist, float wind, float wiggle, float mass, float strength, float step);

}  // namespace game::WindBend

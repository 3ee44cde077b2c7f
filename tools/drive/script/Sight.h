#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

/// What a player could see on the screen, and reach with a finger. It needs no display.
namespace drive::Sight {

/// Active; and on a canvas also not faded out, clipped away or off the screen.
bool IsShown(const engine::Node& node);
/// Whether a tap on its middle would reach it, or the usable control that it is part of.
bool IsTappable(const engine::Node& node);
/// Its middle, in pixels.
engine::Vec2 PointOf(const engine::Node& node);

/// The shown nodes of that name. In "Shop/Buy", each name lies anywhere below the one before; "Row*" is a prefix.
std::vector<engine::Node*> FindNodes(std::string_view path);
/// The nodes of the shown labels whose plain text holds this. Line breaks read as blanks, and exact matches come first.
std::vector<engine::Node*> FindTexts(std::string_view part);

/// The shown texts and controls, one to a line.
std::string Describe();

}  // namespace drive::Sight

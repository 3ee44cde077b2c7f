#pragma once

namespace meta {

/// The menu's pages, from left to right.
enum class MetaScreenType { Shop, Equipment, World, Talent, Quests };

}  // namespace meta

#pragma once

/// Names for the `<sprite name="...">` tag of a label.
namespace game::UISpriteName {

inline constexpr const char* Gold = "Gold";
inline constexpr const char* Gem = "Gem";

}  // namespace game::UISpriteName

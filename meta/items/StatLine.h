#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

namespace meta {

/// One row of a gear's detail: "Max Health", "120 (+8)".
struct StatLine {
    engine::Ref<engine::Sprite> Icon;
    std::string Label;
    std::string Text;
};

}  // namespace meta

#pragma once

#include <span>

#include "tools/drive/script/Player.h"
#include "tools/drive/script/Step.h"

namespace drive {

/// What a line of a script can start with. It takes its words from the step, and throws a `Failure` when it fails.
struct Command {
    std::string_view Name;
    /// For `--help`.
    std::string_view Usage;
    void (*Run)(Step& step, Player& player);
};

/// A new command is one more row of this table; see docs/driver.md.
std::span<const Command> Commands();
const Command* FindCommand(std::string_view name);

/// Takes a condition from the step: `node PATH`, `text PART`, `log PART`, `tappable` with a node or text, or `no` with
/// any.
std::function<bool()> ReadCondition(Step& step, const Player& player);

}  // namespace drive

#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drive {

struct SheetOptions {
    /// Ids, or folders of them.
    std::vector<std::string> Subjects;
    std::string Name = "sheet";
    /// Names, or "pitch:yaw".
    std::vector<std::string> Views{"portrait", "game"};
    /// "N" or "WxH". Empty suits the kind of subject.
    std::string Cell;
    int SheetWidth = 1600;
    /// Above 0, every cell is so many units wide, which shows true relative sizes.
    float Span = 0;
    std::string Background;
    /// Seconds that pass before the picture; a strip is spread over them.
    float Time = 0;
    int Frames = 1;
    std::string State;
    /// Animator bools to turn on, and "NAME=NUMBER" for floats.
    std::vector<std::string> Switches;
    /// Paths of nodes to activate first.
    std::vector<std::string> Shown;
    bool KeepsScripts = false;
    bool Shadows = false;
};

/// Draws templates, models and sprites side by side into one PNG, and prints what is where.
/// The application must be started, with a display.
void WriteContactSheet(const SheetOptions& options, const std::filesystem::path& folder);

}  // namespace drive

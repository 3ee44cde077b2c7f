#pragma once

#include "tools/drive/autoplay/Autoplay.h"
#include "tools/drive/autoplay/Trial.h"
#include "tools/drive/script/Runner.h"

namespace drive {

/// Trials of several chapters or rooms, under several seeds each.
struct Series {
    /// Chapters, rooms, and folders of rooms, which end in "/".
    std::vector<std::string> Subjects;
    drive::Trial Trial;
    AutoplayOptions Autoplay;
    int Seeds = 1;
};

/// Prints a line for each trial, and the averages for each subject. False when one was stuck or logged an error.
bool RunSeries(const Series& series, const RunOptions& run, const engine::Application::Options& application,
               const std::filesystem::path& pictureFolder);

}  // namespace drive

/*
 * Resolves the subjects to content ids, has one Studio shoot them in turn, and packs the pictures
 * into a single PNG. Bundles are loaded before the first subject is looked up. An id without
 * pictures is passed over, but a run that ends with no picture at all is an error.
 */
#include "tools/drive/sheet/ContactSheet.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "tools/drive/sheet/Studio.h"

namespace drive {

using namespace engine;

namespace {

constexpr int Gap = 4;
constexpr Color32 Paper{20, 22, 34, 255};

void LoadBundles() {
    for (const auto& file : std::filesystem::recursive_directory_iterator(Application::StreamingAssetsPath())) {
        // Files that lie directly in the folder are passed over; only those in subfolders are
        // loaded.
        const bool isBundle = file.is_regular_file() && file.path().parent_path() != Application::StreamingAssetsPath();
        if (isBundle) AssetBundle::LoadFromFile(file.path());
    }
}

std::vector<std::string> IdsOf(std::string subject) {
    // "content/gear/sword.json" becomes "gear/sword", so a file path works as an id.
    if (subject.starts_with("content/")) subject.erase(0, subject.find('/') + 1);
    if (subject.ends_with(".json") || subject.ends_with(".svg")) subject.erase(subject.rfind('.'));
    if (Content::Text(subject)) return {subject};

    std::vector<std::string> ids = Content::List(subject.ends_with('/') ? subject : subject + "/");
    if (ids.empty())
        throw std::runtime_error("there is no file or folder \"" + subject + "\"" + Suggest(subject, Content::List()));
    // An abstract template is dropped from a folder, but one named outright has already been
    // returned.
    std::erase_if(ids, [](const std::string& id) { return Content::Text(id)->Find("abstract"); });
    return ids;
}

/// In rows from the top left.
Bitmap Arrange(const std::vector<Bitmap>& cells, int widest) {
    std::vector<glm::ivec2> places;
    glm::ivec2 next(0), size(1);
    for (const Bitmap& cell : cells) {
        // With 1600 to fill, cells of 400 start at 0, 404 and 808; the fourth would end at 1612
        // and wraps. The first cell of a row never wraps, so one wider than the sheet still finds
        // a place.
        if (next.x > 0 && next.x + cell.Width > widest) next = {0, size.y + Gap};
        places.push_back(next);
        size = glm::max(size, next + glm::ivec2(cell.Width, cell.Height));
        next.x += cell.Width + Gap;
    }
    Bitmap sheet(size.x, size.y, Paper);
    // Places count down from the top, but Paste counts up from the bottom, hence the flip.
    for (std::size_t i = 0; i < cells.size(); ++i)
        sheet.Paste(cells[i], places[i].x, size.y - places[i].y - cells[i].Height);
    return sheet;
}

}  // namespace

void WriteContactSheet(const SheetOptions& options, const std::filesystem::path& folder) {
    LoadBundles();
    Studio studio(options);
    std::vector<Bitmap> cells;
    for (const std::string& subject : options.Subjects) {
        for (const std::string& id : IdsOf(subject)) {
            Studio::Shots shots = studio.Shoot(id);
            if (shots.Pictures.empty()) continue;
            fmt::print("{}{}\n", id, shots.Remarks);
            std::ranges::move(shots.Pictures, std::back_inserter(cells));
        }
    }
    if (cells.empty()) throw std::runtime_error("none of that is a template, a model or a sprite");

    const std::filesystem::path file = folder / (options.Name + ".png");
    std::filesystem::create_directories(folder);
    Arrange(cells, options.SheetWidth).SavePng(file);
    fmt::print("{}\n", file.string());
}

}  // namespace drive

/*
 * Draws rooms without a window and joins the pictures into one PNG. main starts the application in
 * a temporary data folder; MakeSheet sets up the display, quality and screen size, loads the
 * chapter bundles and waits until the game's bundles are ready. Then Photograph loads, settles,
 * captures and removes one room at a time, so that rooms do not appear in each other's pictures.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/RegisterTypes.h"
#include "engine/assets/AssetBundle.h"
#include "engine/host/Application.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/host/Screen.h"
#include "engine/render/Graphics.h"
#include "game/run/Bundles.h"
#include "game/run/GameCamera.h"
#include "game/run/GameSettings.h"
#include "game/run/chapters/GameStage.h"
#include "game/run/map/Map.h"
#include "game/ui/fx/GameFX.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Long enough for the room to load and its monsters to show, too short for them to go far.
constexpr int SettlingFrames = 12;
// At this step the 12 settling frames make 0.2 seconds of game time.
constexpr double FrameTime = 1.0 / 60;

struct Request {
    std::vector<std::string> Rooms, Backgrounds;
    std::string Out = "rooms.png";
    int Width = 540, Aspect = 16, Columns = 4, Quality = 1;
    std::array<float, 2> Focus{};
};

void LoadChapters() {
    // A bundle is taken when the folder directly around it is named "chapters", at whatever depth
    // that lies.
    for (const auto& file : fs::recursive_directory_iterator(Application::StreamingAssetsPath())) {
        if (file.path().parent_path().filename() == "chapters") AssetBundle::LoadFromFile(file.path());
    }
}

Bitmap Photograph(const std::string& id, const std::string& background, Vec3 focus) {
    // Without its stage the room waits for no player.
    Node& room = Content::Load<Node>(id).Instantiate({.Inactive = true});
    // The room is still inactive here, so the stage is gone before SetActive can set it going.
    if (auto* stage = room.GetComponent<game::GameStage>()) stage->DestroyNow();
    const std::vector<Node*> placed = room.Find("Placed") ? room.Find("Placed")->Children() : std::vector<Node*>();
    // Gathered before the room is activated, while the characters are still under "Placed". They
    // are held as Ref because some may be gone after the frames below, which the test before
    // Destroy allows for.
    const std::vector<Ref<Node>> inhabitants(placed.begin(), placed.end());
    room.SetActive(true);
    if (!background.empty()) Content::Load<Node>(background).Instantiate({.Parent = &room});
    for (int frame = 0; frame < SettlingFrames; ++frame) Application::RunFrame(FrameTime);

    game::GameCamera::Instance().Teleport(focus);
    Bitmap picture = Graphics::Capture();
    fmt::print("{}: {} triangles, {} draw calls\n", id, Graphics::LastFrame().Triangles,
               Graphics::LastFrame().DrawCalls);

    // Characters leave their room's tree, so they do not go with it.
    for (Node* node : inhabitants) {
        if (node) node->Destroy();
    }
    game::Map::Instance().Unload();
    Application::RunFrame(FrameTime);
    return picture;
}

void MakeSheet(const Request& request) {
    // Declared first, so that it outlives everything drawn in this function.
    const OffscreenDisplay display;
    Graphics::DrawsEveryFrame = false;
    game::GameSettings::Instance().SetGraphicsQuality(
        static_cast<game::GameSettings::GraphicsQualityType>(request.Quality));
    // Aspect is the height for a width of 9: 540 wide at 16 gives 540 * 16 / 9 = 960. The
    // multiplication comes first, as 16 / 9 in whole numbers would be 1.
    const int height = request.Width * request.Aspect / 9;
    Screen::SetDevice(request.Width, height);
    Screen::SetResolution(request.Width, height);
    LoadChapters();
    while (!game::Bundles::Instance().IsInitialized()) Application::RunFrame(FrameTime);
    game::GameCamera::Instance();
    game::GameFX::Instance();
    const Vec3 focus{request.Focus[0], 0, request.Focus[1]};

    std::vector<Bitmap> pictures;
    for (const std::string& room : request.Rooms) {
        // A closing slash asks for the ids that Content lists under that folder; other arguments
        // are taken as a single id.
        std::vector<std::string> ids = room.ends_with('/') ? Content::List(room) : std::vector{room};
        for (const std::string& id : ids) {
            for (const std::string& background : request.Backgrounds)
                pictures.push_back(Photograph(id, background, focus));
        }
    }
    const int count = static_cast<int>(pictures.size());
    // Must come before the layout, where no pictures would mean no columns and a division by zero.
    if (count == 0) throw std::runtime_error("There is no such room.");
    // Six pictures in 4 columns need (6 + 3) / 4 = 2 rows. With fewer pictures than columns the
    // sheet narrows to fit them. In a 2-row sheet of 540 by 960 pictures, the first goes to x 0, y
    // 960 and the sixth to x 540, y 0; cells left over stay black.
    const int columns = std::min(count, request.Columns), rows = (count + columns - 1) / columns;
    Bitmap sheet(columns * request.Width, rows * height, Color::Black);
    for (int i = 0; i < count; ++i)
        sheet.Paste(pictures[i], i % columns * request.Width, (rows - 1 - i / columns) * height);
    sheet.SavePng(request.Out);
}

}  // namespace

int main(int argc, char** argv) {
    // The one empty background makes the inner loop of MakeSheet run once for each room, with
    // nothing added. Backgrounds given on the command line take its place.
    Request request{.Backgrounds = {""}};
    CLI::App command("Draws rooms side by side, as the game's camera sees them.");
    command.add_option("rooms", request.Rooms, "Content ids; one that ends in / stands for its whole folder")
        ->required();
    command.add_option("--background", request.Backgrounds, "Draw every room with each of these");
    command.add_option("--out", request.Out, "The PNG file");
    command.add_option("--width", request.Width, "Of one picture")->check(CLI::Range(64, 2160));
    command.add_option("--aspect", request.Aspect, "The height of a screen 9 wide")->check(CLI::Range(16, 21));
    command.add_option("--columns", request.Columns)->check(CLI::PositiveNumber);
    command.add_option("--quality", request.Quality, "0 low, 1 medium, 2 high")->check(CLI::Range(0, 2));
    command.add_option("--focus", request.Focus, "The x and z that the camera follows");
    CLI11_PARSE(command, argc, argv);

    // The process id keeps runs at the same time out of each other's data.
    const fs::path data = fs::temp_directory_path() / fmt::format("vorbex-room-{}", getpid());
    int result = 0;
    try {
        app::RegisterTypes();
        Application::Start({.DataFolder = data});
        MakeSheet(request);
        Application::Stop();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        result = 1;
    }
    // Outside the try, so the folder also goes after a failure that was caught; if it was never
    // made, this does nothing.
    fs::remove_all(data);
    return result;
}

/*
 * Brings up the game's run scene for a benchmark and tears it down again, driving application
 * frames itself until the scene, the bundles and the map report that they are ready.
 */
#include "tools/bench/GameScene.h"

#include "engine/host/Application.h"
#include "game/run/Bundles.h"
#include "game/run/GameSettings.h"
#include "game/run/chapters/GameStage.h"
#include "game/run/map/Map.h"

using namespace engine;
using namespace game;

GameScene::GameScene() {
    constexpr int GameSceneIndex = 2;
    GameSettings::StaticInitialize();
    GameSettings::Instance().SetGraphicsQuality(GameSettings::GraphicsQualityType::Medium);
    for (const auto& file : std::filesystem::recursive_directory_iterator(Application::StreamingAssetsPath())) {
        if (file.path().parent_path().filename() == "chapters") AssetBundle::LoadFromFile(file.path());
    }
    const auto load = Scenes::Load(GameSceneIndex);
    while (!load->IsDone || !Bundles::Instance().IsInitialized()) RunFrames(1);
}

GameScene::~GameScene() {
    Scenes::UnloadEverything();
    AssetBundle::UnloadAll();
}

void GameScene::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Application::RunFrame(1.0 / FramesPerSecond);
}

Node& GameScene::LoadEmptyRoom(std::string_view id) {
    // Created inactive so that the stage and the placed content are destroyed before the room is
    // activated. The wait below lets callers read the map's bounds as soon as this returns.
    Node& room = Content::Load<Node>(id).Instantiate({.Inactive = true});
    room.GetComponent<GameStage>()->DestroyNow();
    if (Node* placed = room.Find("Placed")) placed->DestroyNow();
    room.SetActive(true);
    while (!Map::Instance().IsLoaded()) RunFrames(1);
    return room;
}

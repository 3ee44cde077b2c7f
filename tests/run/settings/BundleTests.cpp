/*
 * Checks how bundles fail and what unloading leaves behind. A request for a missing bundle still
 * completes, with an error and no bundle, and does not mark the whole bundle service as failed.
 * The other test writes a small archive of its own, loads it, and then damages the file.
 */
#include "engine/assets/Archive.h"
#include "engine/core/Files.h"
#include "game/run/Bundles.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

using BundleTest = EngineTest;

TEST_F(BundleTest, AMissingBundleEndsItsRequestWithAnError) {
    const auto request = Bundles::Instance().LoadAsync("Chapters/Nowhere");
    ExpectError("chapters/nowhere");
    ASSERT_TRUE(RunUntil([&] { return request->IsDone; }));
    EXPECT_FALSE(request->assetBundle);
    EXPECT_FALSE(Bundles::Instance().HasFailed());
}

TEST_F(BundleTest, UnloadingDestroysTheTemplatesAndADamagedFileIsRefused) {
    const std::filesystem::path file = DataFolder() / "bundle";
    Archive::Write(file, {.Files = {{"cave", {R"({"position": [1, 2, 3]})"}}}, .Names = {{"rooms/cave.json", "cave"}}});
    AssetBundle* bundle = AssetBundle::LoadFromFile(file);
    // The name is found despite its different case. The instance is a node of its own, so it
    // outlives the template when the bundle is unloaded.
    const Ref<Node> cave = bundle->Find<Node>("Rooms/Cave.json"), copy = cave->Instantiate();
    bundle->Unload();
    EXPECT_TRUE(!cave && copy);

    std::string bytes = ReadFile(file);
    bytes[bytes.find("position")] = 'x';
    ExpectError("Unable to load the bundle");
    // One changed byte, a file cut in half and an empty file must all be refused.
    for (const std::string& damaged : {bytes, bytes.substr(0, bytes.size() / 2), std::string()}) {
        WriteFile(file, damaged);
        EXPECT_EQ(AssetBundle::LoadFromFile(file), nullptr);
    }
}

}  // namespace

/*
 * Keeps the loaded scenes, the kept scene and the queues of waiting loads and unloads in one
 * shared state. Load and Unload just append to a queue; AdvanceLoads works through both, unloads
 * first. A load takes at least two of its calls: one raises the progress to 0.9, a later one
 * activates the scene. Activation copies the template tree from content and makes the copied
 * children the roots of a new scene.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/assets/Content.h"
#include "engine/assets/Document.h"
#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

namespace {

// Also marks a request that an earlier AdvanceLoads has seen, so the test there compares with
// exactly this value.
constexpr float HeldProgress = 0.9f;

struct Request {
    int BuildIndex;
    LoadMode Mode;
    // Shared with the caller of Load, who can still read it after the request has been erased.
    std::shared_ptr<SceneLoad> Status = std::make_shared<SceneLoad>();
};

struct State {
    std::vector<std::unique_ptr<Scene>> Loaded;
    // Not part of Loaded, so a Single load and Find pass it by.
    Scene Kept{"DontDestroyOnLoad", -1};
    Ref<Scene> Active;
    std::vector<Request> Requests;
    std::vector<Ref<Scene>> Unloads;
};

State& state = *new State;

// Null for an index outside the list, such as the -1 of a scene without content.
const Node* FindContents(int buildIndex) {
    const std::vector<std::string>& ids = Content::SceneIds();
    return buildIndex >= 0 && buildIndex < std::ssize(ids) ? Content::Find<Node>(ids[buildIndex]) : nullptr;
}

std::string MissingScene(int buildIndex) {
    const std::vector<std::string>& ids = Content::SceneIds();
    const bool isListed = buildIndex >= 0 && buildIndex < std::ssize(ids) && !ids[buildIndex].empty();
    return fmt::format("There is no scene with the build index {}{}", buildIndex,
                       isListed ? " in " + Document::FileOf(ids[buildIndex]) : "");
}

// Walks a copy of the roots, and relies on DestroyNow taking them out of the scene: the loop ends
// when a pass leaves none.
void Empty(const Scene& scene) {
    // What the hooks make on the way goes with the scene too.
    while (!scene.Roots().empty()) Lifecycle::DestroyNow(std::vector(scene.Roots()));
}

// Loaded owns the scene, so the reference dangles once this returns.
void Remove(Scene& scene) {
    Empty(scene);
    // The dead nodes still point at their scene.
    Lifecycle::EndFrame();
    // Catches roots that joined during EndFrame.
    Empty(scene);
    std::erase_if(state.Loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
}

}  // namespace

// The index is not checked here; a bad one ends the game in AdvanceLoads.
std::shared_ptr<SceneLoad> Scenes::Load(int buildIndex, LoadMode mode) {
    return state.Requests.emplace_back(Request{buildIndex, mode}).Status;
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name, LoadMode mode) {
    for (int index = 0; index < std::ssize(Content::SceneIds()); ++index) {
        if (const Node* contents = FindContents(index); contents && contents->Name() == name) return Load(index, mode);
    }
    Log::Error("There is no scene named \"{}\"", name);
    // Done from the start, so a caller that polls IsDone does not wait forever.
    return std::make_shared<SceneLoad>(SceneLoad{.Progress = 1, .IsDone = true});
}

void Scenes::Unload(Scene& scene) {
    state.Unloads.push_back(scene);
}

Scene& Scenes::Active() {
    if (state.Loaded.empty()) state.Loaded.push_back(std::make_unique<Scene>("Untitled", -1));
    // Without a valid choice, the scene loaded longest ago becomes the active one.
    if (!state.Active) state.Active = state.Loaded.front().get();
    return *state.Active;
}

void Scenes::SetActive(Scene& scene) {
    state.Active = scene;
}

std::string Scenes::NameOf(int buildIndex) {
    const Node* contents = FindContents(buildIndex);
    return contents ? contents->Name() : "";
}

Scene* Scenes::Find(std::string_view name) {
    const auto found = std::ranges::find(state.Loaded, name, &Scene::Name);
    return found == state.Loaded.end() ? nullptr : found->get();
}

std::vector<Scene*> Scenes::All() {
    std::vector<Scene*> scenes;
    for (const auto& scene : state.Loaded) scenes.push_back(scene.get());
    scenes.push_back(&state.Kept);
    return scenes;
}

std::vector<Node*> Scenes::ActiveRoots() {
    std::vector<Node*> roots;
    for (const Scene* scene : All())
        std::ranges::copy_if(scene->Roots(), std::back_inserter(roots), &Node::IsActiveSelf);
    return roots;
}

void Scenes::DontDestroyOnLoad(Node& node) {
    Node& root = node.Root();
    if (root.IsTemplate() || root._destroying) return;
    // Unlinked while it still belongs to its old scene; after the move, Siblings() has to give the
    // list of the kept scene.
    root.Unlink();
    root.MoveToScene(&state.Kept);
    root.Siblings()->push_back(&root);
}

void Scenes::AdvanceLoads() {
    // The exchange leaves a fresh queue: an unload asked for during a removal waits for the next
    // call.
    for (const Ref<Scene>& scene : std::exchange(state.Unloads, {})) {
        if (scene) Remove(*scene);
    }
    // A copy, because activation can run code that calls Load and so reallocates the queue.
    for (const Request& request : std::vector(state.Requests)) {
        SceneLoad& status = *request.Status;
        const Node* contents = FindContents(request.BuildIndex);
        // A scene whose file is missing, or holds no node, would leave the window empty for good: the game ends with
        // this frame instead, and names the file. Damage already ends it, and says so.
        if (!contents || contents->Children().empty()) {
            Content::EndGame(MissingScene(request.BuildIndex));
        } else if (std::exchange(status.Progress, HeldProgress) == HeldProgress && status.AllowActivation) {
            // The first pass swaps 0 for 0.9 and gets 0 back, the second gets 0.9 and arrives
            // here.
            Activate(*contents, request.BuildIndex, request.Mode);
        } else {
            continue;
        }
        status.Progress = 1;
        status.IsDone = true;
    }
    std::erase_if(state.Requests, [](const Request& request) { return request.Status->IsDone; });
}

void Scenes::Activate(const Node& contents, int buildIndex, LoadMode mode) {
    while (mode == LoadMode::Single && !state.Loaded.empty()) Remove(*state.Loaded.back());
    Scene& scene = *state.Loaded.emplace_back(std::make_unique<Scene>(contents.Name(), buildIndex));

    // Copied as one tree, so that references between the roots hold.
    Node& holder = contents.CopyTree({});
    // Taken out before the holder is destroyed, so that the new roots do not go with it.
    const std::vector<Node*> roots = std::exchange(holder._children, {});
    holder.DestroyNow();
    for (Node* root : roots) {
        root->_parent = nullptr;
        root->MoveToScene(&scene);
        root->Siblings()->push_back(root);
    }
    // Comes after the loop, so that whatever it sets off finds all roots in place.
    Lifecycle::Refresh(roots);
}

void Scenes::UnloadEverything() {
    state.Requests.clear();
    // Code run by a removal may call Active(), which makes a new scene when none is loaded, hence
    // the outer loop.
    while (!state.Loaded.empty() || !state.Kept.Roots().empty()) {
        while (!state.Loaded.empty()) Remove(*state.Loaded.back());
        Empty(state.Kept);
    }
}

}  // namespace engine

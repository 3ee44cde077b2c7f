#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

/// A set of node trees that are loaded and unloaded together.
class Scene : public Object {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

    const std::string& Name() const { return _name; }
    /// -1 for a scene that does not come from content.
    int BuildIndex() const { return _buildIndex; }
    const std::vector<Node*>& Roots() const { return _roots; }

private:
    friend class Node;

    std::string _name;
    int _buildIndex;
    std::vector<Node*> _roots;
};

enum class LoadMode { Single, Additive };

/// A scene on its way. It is read between two frames and activated between the next two, unless it is held.
struct SceneLoad {
    /// Stays at 0.9 while the activation is held.
    float Progress = 0;
    bool AllowActivation = true;
    /// Also set, after a logged error, when there is no such scene.
    bool IsDone = false;
};

/// The loaded scenes. In content a scene is a template with `"scene": <build index>`; its children become the roots.
class Scenes {
public:
    static std::shared_ptr<SceneLoad> Load(int buildIndex, LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneLoad> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Takes effect at the end of the frame.
    static void Unload(Scene& scene);

    /// Where new nodes go. There always is one.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// Of the scene in content, loaded or not. Empty when there is none.
    static std::string NameOf(int buildIndex);
    static Scene* Find(std::string_view name);
    /// The loaded scenes in order of loading, then the one that holds the kept nodes.
    static std::vector<Scene*> All();

    /// Lets the node's whole tree survive scene loads.
    static void DontDestroyOnLoad(Node& node);

    /// The first one on an active node.
    template <class T>
    static T* FindComponent() {
        for (Node* root : ActiveRoots()) {
            if (T* found = root->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    /// All on active nodes.
    template <class T>
    static std::vector<T*> FindComponents() {
        std::vector<T*> found;
        for (Node* root : ActiveRoots()) root->CollectTree(found, Search::Active);
        return found;
    }
    static std::vector<Node*> ActiveRoots();

    /// For the frame loop.
    static void AdvanceLoads();
    static void UnloadEverything();

private:
    static void Activate(const Node& contents, int buildIndex, LoadMode mode);
};

}  // namespace engine

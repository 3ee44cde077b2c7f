#pragma once

#include <span>

namespace engine {

class Component;
class Node;

/// Runs the components' hooks in their order, and frees what was destroyed. For the engine's own use.
///
/// Every list here holds plain pointers: nothing is freed before `EndFrame`, which clears them first.
class Lifecycle {
public:
    /// Brings trees, or one component, in line with their switches.
    static void Refresh(std::span<Node* const> roots);
    static void Refresh(Node& root);
    static void Refresh(Component& component);

    static void DestroyNow(std::span<Node* const> roots);
    static void DestroyNow(Component& component);
    static void DestroyLater(Node& node);
    static void DestroyLater(Component& component);

    static void RunStarts();
    static void RunFrameHooks();
    static void RunAfterFrameHooks();
    static void SetWantsAfterFrame(Component& component, bool wants);
    /// Carries out the deferred destruction and frees the memory.
    static void EndFrame();

private:
    static void Propagate(Node& node);
    static bool ShouldRun(const Component& component);
    static bool IsListed(const Component& component);
    static void Create(Component& component);
    static void Enlist(Component& component);
    static bool RunDestroyHooks(Node& node);
    static void Bury(Node& node);
    static void FreeDestroyed();
};

}  // namespace engine

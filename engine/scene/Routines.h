#pragma once

#include "engine/scene/Task.h"

namespace engine {

class Node;
class Object;

enum class Phase {
    Frame,
    Physics,
    /// About seven times a real second.
    Slow,
};

/// The scheduler. A routine's first step runs inside the call that starts it; an exception is logged and ends it.
/// The owner is the object whose `this` the routine uses: the routine never outlives it.
class Routines {
public:
    /// Ends also when the node is deactivated or destroyed. On an inactive node nothing starts.
    static RoutineHandle Start(const Object& owner, Node& node, Routine routine, Phase phase = Phase::Frame);
    /// Bound to no node: it goes on while its owner is inactive.
    static RoutineHandle StartUnbound(const Object& owner, Routine routine, Phase phase = Phase::Frame);
    /// For a free or static function that holds all it needs by value.
    static RoutineHandle StartUnowned(Routine routine, Phase phase = Phase::Frame);

    /// Stops the routines of one owner that are bound to a node.
    static void StopBound(const Object& owner);

    /// For the frame loop.
    static void Run(Phase phase);
    static void RunEndOfFrame();
    /// Frees the routines whose owner has died, while its memory is still there.
    static void Sweep();
    static void StopEverything();

private:
    friend class RoutineHandle;
    static RoutineHandle Launch(const Object* owner, Node* node, Routine routine, Phase phase);
};

}  // namespace engine

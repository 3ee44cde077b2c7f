#pragma once

namespace engine {

class Node;

/// Runs the fitters and layout groups. It needs no display.
class Layout {
public:
    /// Lays out one tree now, for a caller that cannot wait for the end of the frame.
    static void Rebuild(Node& node);
    /// The most that any component on the node asks for.
    static float PreferredSize(const Node& node, int axis);

    /// For the frame loop: fits every root canvas to the screen and lays it out.
    static void Update();
};

}  // namespace engine

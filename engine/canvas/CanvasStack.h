#pragma once

#include <array>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {

class Canvas;
class Component;
class Node;
class RectClip;

/// Canvases flattened into one list from back to front, each entry with all that it inherits from the nodes above it.
/// Drawing and hit tests both read it, so what lies on top is what is touched.
class CanvasStack {
public:
    static constexpr int None = -1;
    enum class Purpose { Drawing, Touching };

    struct Inherited {
        const Canvas* Root = nullptr;
        int Order = 0;
        float Alpha = 1;
        bool IsGrey = false;
        bool HasRaycaster = false, IsTouchable = true;
        /// Places in `Clips` and `Nudges`.
        int Clip = None, Nudge = None;
    };
    struct Entry {
        /// A graphic for drawing, a touch target for touching.
        Component* Item;
        Inherited State;
        int Sequence;
    };
    /// Four planes in the world. A point is inside where the dot product of (point, 1) with each is not negative.
    struct Clip {
        std::array<Vec4, 4> Planes;
        int Outer = None;
    };

    explicit CanvasStack(Purpose purpose) : _purpose(purpose) {}

    /// Keeps the memory.
    void Clear();
    void Add(const Canvas& root);
    const std::vector<Entry>& Sorted();

    bool IsInsideClip(int clip, Vec3 worldPoint) const;

    std::vector<Clip> Clips;
    /// How pressed controls move what they draw, from the world into the world.
    std::vector<Mat4> Nudges;

private:
    void Visit(const Node& node, Inherited state);
    /// False when nothing at or below the node is of interest.
    bool Inherit(const Node& node, Inherited& state) const;
    int AddClip(const RectClip& clip, int outer);
    int AddNudge(const Mat4& nudge, int outer);

    Purpose _purpose;
    std::vector<Entry> _entries;
};

}  // namespace engine

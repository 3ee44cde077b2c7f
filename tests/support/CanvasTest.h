#pragma once

#include "engine/canvas/RectTransform.h"
#include "tests/support/EngineTest.h"

/// A canvas on the default screen of 1080 x 1920, where a unit is a pixel, and a finger to touch it with.
class CanvasTest : public EngineTest {
protected:
    /// Places a root canvas with these children, given as the members of a JSON object, and runs a frame.
    engine::Node& PlaceCanvas(std::string_view children);
    /// The first node of that name, or path, in the canvas placed last. Throws when there is none.
    template <class T = engine::Node>
    T& Get(std::string_view path) {
        return *engine::Ref<T>(engine::Content::Select<T>(&FindNode(path)));
    }
    /// In pixels of the screen.
    engine::Rect Area(std::string_view path);

    void Tap(engine::Vec2 point);
    void Tap(std::string_view path) { Tap(Area(path).Center()); }
    /// Moves a finger over so many frames, and leaves it down if asked to.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10, bool lifts = true);

private:
    engine::Node& FindNode(std::string_view path);

    engine::Ref<engine::Node> _canvas;
};

namespace engine {
void PrintTo(const Rect& rect, std::ostream* out);
}

/*
 * Places a canvas and plays a finger on it for the tests of the interface. Paths are resolved
 * against the canvas placed last, so one has to be placed before anything is looked up or tapped
 * by name. Touches are fed to the input and followed by frames, since the canvas reacts as frames
 * run.
 */
#include "tests/support/CanvasTest.h"

#include "engine/host/Input.h"

using namespace engine;

Node& CanvasTest::PlaceCanvas(std::string_view children) {
    _canvas = Place(fmt::format(R"({{"base": "ui/kit/canvas", "children": {{{}}}}})", children));
    RunFrames();
    return *_canvas;
}

Node& CanvasTest::FindNode(std::string_view path) {
    const std::size_t slash = path.find('/');
    // The first part of the path is searched at any depth, and the rest is followed from there.
    Node* node = _canvas->FindDescendant(path.substr(0, slash));
    if (node && slash != path.npos) node = node->Find(path.substr(slash + 1));
    if (!node) throw std::logic_error(fmt::format("The canvas has no node {}", path));
    return *node;
}

Rect CanvasTest::Area(std::string_view path) {
    const std::array<Vec3, 4> corners = Get<RectTransform>(path).WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, which is enough for an upright rectangle.
    return Rect::FromMinMax(glm::round(corners[0]), glm::round(corners[2]));
}

void CanvasTest::Tap(Vec2 point) {
    Input::Press(0, point);
    Input::Release(0, point);
    RunFrames(2);
}

void CanvasTest::Drag(Vec2 from, Vec2 to, int frames, bool lifts) {
    Input::Press(0, from);
    RunFrames();
    // Starts at 1 so that the last step lands exactly on `to`: ten frames go from 0.1 to 1.0 of
    // the way.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Move(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames();
    }
    if (!lifts) return;
    Input::Release(0, to);
    RunFrames();
}

void engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("[{}, {}, {}, {}]", rect.x, rect.y, rect.width, rect.height);
}

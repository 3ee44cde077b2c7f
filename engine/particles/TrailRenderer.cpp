/*
 * Remembers where the node has been as timed points and draws a band through them. After each
 * frame the old end is dropped or shortened first, and then the node's place is added if it has
 * moved far enough. Path reads the points backward, newest first, for both the bounds and the
 * drawing.
 */
#include "engine/particles/TrailRenderer.h"

namespace engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<Ribbon>();
    type.Field("lifetime", &TrailRenderer::Lifetime).Above(0);
    type.Field("minDistance", &TrailRenderer::MinDistance).AtLeast(0);
    type.Field("emitting", &TrailRenderer::Emitting);
    type.Field("realTime", &TrailRenderer::RealTime);
    type.Method("Clear", &TrailRenderer::Clear);
    // After whatever places the node.
    type.Order(200);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

double TrailRenderer::Now() const {
    return RealTime ? Time::PreciseRealNow() : Time::PreciseNow();
}

void TrailRenderer::OnAfterFrame() {
    const double now = Now(), oldest = now - Lifetime;
    while (!_points.empty() && _points.front().Time < oldest) {
        if (_points.size() == 1 || _points[1].Time <= oldest) {
            _points.erase(_points.begin());
            continue;
        }
        // The end slides along its piece, so the trail shortens without jumps.
        Point& last = _points.front();
        // With a lifetime of 0.3 at time 10, points from 9.6 and 9.8 give a share of 0.5. The next
        // point is later than `oldest` here, so the divisor is above zero, and the new time equals
        // `oldest`, which ends the loop.
        const auto share = static_cast<float>((oldest - last.Time) / (_points[1].Time - last.Time));
        last = {Lerp(last.Position, _points[1].Position, share), oldest};
    }

    const Vec3 position = GetNode().Position();
    if (Emitting && (_points.empty() || Distance(_points.back().Position, position) > MinDistance)) {
        _points.push_back({position, now});
    }
}

std::span<const Vec3> TrailRenderer::Path() const {
    // One buffer serves every trail, so a returned span holds only until the next call.
    static std::vector<Vec3> buffer;
    buffer.clear();
    const Vec3 head = GetNode().Position();
    if (Emitting && !_points.empty() && !Approximately(head, _points.back().Position)) buffer.push_back(head);
    for (auto point = _points.rbegin(); point != _points.rend(); ++point) buffer.push_back(point->Position);
    return buffer;
}

Bounds TrailRenderer::GetBounds() const {
    return BoundsOf(Path());
}

void TrailRenderer::Draw(DrawList& list) {
    DrawBand(list, Path(), false);
}

}  // namespace engine

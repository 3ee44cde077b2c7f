/*
 * Builds a strip from points in the world, with one pair of corners at each point. A first pass
 * measures the whole length, so that the second can set width, colour and u by the share covered.
 * A closed band repeats its first point as an extra pair at the end.
 */
#include "engine/particles/Ribbon.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/textures/Sprite.h"

namespace engine {

namespace {

/// A sharper corner than this is cut off instead of growing a spike.
constexpr float MinMitreCosine = 0.5f;

}  // namespace

void Ribbon::Describe(Type<Ribbon>& type) {
    type.Base<Renderer>();
    type.Field("width", &Ribbon::Width).AtLeast(0);
    type.Field("widthOverLength", &Ribbon::WidthOverLength);
    type.Field("startColor", &Ribbon::StartColor);
    type.Field("endColor", &Ribbon::EndColor);
    type.Field("facing", &Ribbon::Facing);
    type.Field("sprite", &Ribbon::Picture);
}

Bounds Ribbon::BoundsOf(std::span<const Vec3> points) const {
    const Vec3 first = points.empty() ? GetNode().Position() : points.front();
    Bounds bounds{first, first};
    for (const Vec3& point : points) bounds.Encapsulate(point);
    // A mitred side is at most twice half the width, hence the whole `Width`, as long as
    // `WidthOverLength` stays within 1.
    return {bounds.Min - Width, bounds.Max + Width};
}

void Ribbon::DrawBand(DrawList& list, std::span<const Vec3> points, bool closed) const {
    const int count = static_cast<int>(points.size()), pairs = closed ? count + 1 : count;
    if (count < 2) return;
    const auto at = [&](int index) {
        // A loop wraps round. An open band repeats its end points, which gives no direction there
        // and leaves the one real neighbour to decide.
        return points[static_cast<std::size_t>(closed ? (index + count) % count : std::clamp(index, 0, count - 1))];
    };
    float length = 0;
    for (int i = 1; i < pairs; ++i) length += Distance(at(i - 1), at(i));
    // Points that all coincide have no direction, and the share would divide by 0.
    if (!(length > 0)) return;

    Vec3 sight = Facing == FacingType::Flat ? -Up : GetNode().Forward();
    if (Facing == FacingType::Camera && list.GetCamera()) sight = list.GetCamera()->GetNode().Forward();
    const Rect uv = Picture ? Picture->UVs() : Rect{0, 0, 1, 1};

    Vertex* corner = list.AddStrip(Style(Picture ? &Picture->GetTexture() : nullptr), pairs).data();
    float covered = 0;
    for (int i = 0; i < pairs; ++i) {
        const Vec3 point = at(i);
        if (i > 0) covered += Distance(at(i - 1), point);
        const float share = covered / length;

        const Vec3 before = Normalized(Cross(sight, point - at(i - 1))),
                   after = Normalized(Cross(sight, at(i + 1) - point));
        Vec3 side = Normalized(before + after);
        // Lengthened to keep the width through the bend: at a right angle the cosine is 0.71, so
        // the side becomes 1.41 long.
        side /= std::max({Dot(side, before), Dot(side, after), MinMitreCosine});
        side *= Width / 2 * (WidthOverLength.Keys().empty() ? 1 : WidthOverLength.Evaluate(share));

        const Color32 tint(Lerp(StartColor, EndColor, share));
        const float u = uv.x + uv.width * share;
        *corner++ = {point - side, {u, uv.y}, tint};
        *corner++ = {point + side, {u, uv.Max().y}, tint};
    }
}

}  // namespace engine

/*
 * Covers a surface with patches of paint. Repaint turns a colour value, which may be a name, a hex
 * colour, a gradient or an object, into a paint laid over an earlier one, with Read and ReadName
 * calling each other through the palettes. PaintPart clips the surface into bands and cuts spots
 * out of it, and gives each patch a field that tells where its corners lie in the gradient. Those
 * fields hold copies of the bounds, so they can outlive the surface they were measured on.
 */
#include "engine/render/models/Paint.h"

#include "engine/core/Names.h"
#include "engine/render/models/PartText.h"

namespace engine::parts {
namespace {

constexpr int DeepestNaming = 8;
/// How far a spot floats above the surface, and above the spot before it.
constexpr float SpotLift = 0.002f;
constexpr std::string_view PaintMembers[] = {"color", "gloss", "glow"};
constexpr std::string_view SpotMembers[] = {"toward", "at",    "size",  "roll", "sides",
                                            "mirror", "color", "gloss", "glow"};

/// Darker colours grow richer and a little cooler, as shade does; lighter ones go toward a warm white.
Color Shifted(Color color, float amount) {
    if (amount > 0) return Lerp(color, Color{1, 0.99f, 0.94f, color.a}, amount);
    const auto darken = [&](float channel, float rate) {
        // At -0.3 a full channel falls to 0.7 in red and 0.745 in blue, and the exponent, then
        // 1.18, pulls dim channels down further in proportion than bright ones.
        return std::pow(channel, 1 - amount * 0.6f) * std::max(1 + amount * rate, 0.f);
    };
    return {darken(color.r, 1), darken(color.g, 1.05f), darken(color.b, 0.85f), color.a};
}

Paint Read(Paint paint, const Value& value, const Palettes& palettes, int depth);

Paint ReadName(Paint paint, const std::string& text, const Palettes& palettes, int depth) {
    const std::size_t sign = text.find_last_of("+-");
    // Only a sign with a digit after it is a shift: "red-20" is red darkened by 20 percent, while
    // "red-dark" stays a whole name.
    const bool isShifted = sign != text.npos && sign + 1 < text.size() && std::isdigit(text[sign + 1]);
    const std::string name = isShifted ? text.substr(0, sign) : text;

    const auto palette = std::ranges::find_if(palettes, [&](const Value* p) { return !p->Get(name).IsNull(); });
    if (const std::optional<Color> color = Color::Parse(name)) {
        // Gloss and glow stay those of the paint before.
        paint.Colors.Keys = {{0, *color}};
    } else if (palette != palettes.end()) {
        // A palette's paint starts from nothing, so it does not take over the gloss and glow of
        // the paint before.
        paint = Read({}, (*palette)->Get(name), palettes, depth + 1);
    } else {
        std::vector<std::string> known;
        for (const Value* p : palettes) {
            for (const auto& member : p->AsObject()) known.push_back(member.Name);
        }
        throw ValueError("\"" + name + "\" is no #RRGGBB and not in the palette" + Suggest(name, known));
    }
    const float shift = isShifted ? std::strtof(text.c_str() + sign, nullptr) / 100 : 0;
    for (Gradient::Key& key : paint.Colors.Keys) key.Value = Shifted(key.Value, shift);
    return paint;
}

/// An item of a gradient or of bands: a colour, or [share, colour].
std::pair<float, const Value*> ReadStop(const Value& item, float evenShare) {
    // A list of two colours has no number first, so it is an item itself, a nested gradient.
    if (!item.IsList() || item.AsList().size() != 2 || !item.AsList()[0].IsNumber()) return {evenShare, &item};
    return {item.AsList()[0].AsFloat(), &item.AsList()[1]};
}

Paint Read(Paint paint, const Value& value, const Palettes& palettes, int depth) {
    // Objects and lists count as levels too, not only names.
    if (depth > DeepestNaming) throw ValueError("the palette's names go round in a circle");
    if (value.IsNull()) return paint;
    if (value.IsString()) return ReadName(paint, value.AsString(), palettes, depth);
    if (value.IsObject()) {
        // At depth 0 the value is a spot or another object that carries more than paint, so its
        // members are not checked here.
        if (depth > 0) CheckMembers(value, PaintMembers);
        paint = Read(paint, value.Get("color"), palettes, depth + 1);
        paint.Gloss = NumberOr(value.Get("gloss"), paint.Gloss);
        paint.Glow = NumberOr(value.Get("glow"), paint.Glow);
        return paint;
    }
    const Value::List& items = value.AsList();
    Gradient gradient;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto [share, color] = ReadStop(items[i], i / std::max(items.size() - 1.f, 1.f));
        // Each item builds on the one before, so gloss and glow set by a later item win for the
        // whole gradient.
        paint = Read(paint, *color, palettes, depth + 1);
        // A nested gradient counts with its middle colour alone.
        gradient.Keys.push_back({share, paint.Colors.Evaluate(0.5f)});
    }
    paint.Colors = std::move(gradient);
    return paint;
}

/// From 0 to 1 across the surface.
Field Direction(const Surface& surface, const Value& along, const Value& otherwise, int axis) {
    const Value& name = along.IsNull() ? otherwise : along;
    if (name.AsString() == "length") return [](const Corner& c) { return c.UV.y; };
    const Bounds box = BoundsOf(surface);
    if (name.AsString() == "out") {
        Vec3 reach = 1.f / glm::max(box.Extents(), 1e-5f);
        reach[axis] = 0;
        return [=](const Corner& c) { return Length((c.Position - box.Center()) * reach); };
    }
    const int k = AxisOr(name, 1);
    // The floor serves flat surfaces, whose size along k may be zero.
    return [=](const Corner& c) { return (c.Position[k] - box.Min[k]) / std::max(box.Size()[k], 1e-5f); };
}

/// The piece of the surface under an oval, seen from outside, lifted a little.
Surface Spot(const Surface& surface, const Value& spot, bool mirrored, float lift, float scale, float detail) {
    const Vec3 flip(mirrored ? -1 : 1, 1, 1);
    const Vec3 toward = Normalized(VectorOr(spot.Get("toward"), Up) * flip);
    const Vec2 half = Vec2(Numbers(spot.Get("size"), 2, Vec4(0.1f))) / 2.f;
    const float reach = std::max(half.x, half.y);
    const bool isPlaced = !spot.Get("at").IsNull();
    const Vec3 center = isPlaced ? VectorOr(spot.Get("at"), {}) * flip : BoundsOf(surface).Center();
    const Quat frame = LookRotation(toward, std::abs(toward.y) > 0.99f ? Forward : Up) *
                       Euler(0, 0, NumberOr(spot.Get("roll"), 0) * flip.x);

    std::vector<Vec4> planes;
    // A placed spot reaches back only twice its larger half, so it does not land on surfaces far
    // behind it; without "at" there is no such limit.
    if (isPlaced) planes.emplace_back(-toward, reach * 2 - Dot(center, toward));
    // The default size 0.1 at scale and detail 1 gives 3 + 22 * sqrt(0.05) = 7.9, so 8 sides.
    const int sides =
        RoundToInt(NumberOr(spot.Get("sides"), Clamp(detail * (3 + 22 * std::sqrt(reach * scale)), 6, 24)));
    // Divided by the half sizes, so that 1 is the oval's rim in both directions.
    const Vec3 across = frame * Right / half.x, upward = frame * Up / half.y;
    for (int side = 0; side < sides; ++side) {
        // Side 0 faces down, so three sides make a triangle standing on its base.
        const Vec3 outward = across * std::sin(2 * Pi * side / sides) - upward * std::cos(2 * Pi * side / sides);
        planes.emplace_back(outward, 1 + Dot(center, outward));
    }

    Surface piece;
    for (const Triangle& triangle : surface) {
        if (Dot(Facing(triangle), toward) > 0) AddInside(piece, triangle, planes);
    }
    for (Triangle& triangle : piece) {
        for (Corner& corner : triangle) corner.Position += corner.Normal * (lift / scale);
    }
    return piece;
}

}  // namespace

Paint Repaint(Paint paint, const Value& object, const Palettes& palettes) {
    return Read(std::move(paint), object, palettes, 0);
}

std::vector<Patch> PaintPart(const Surface& surface, const Value& part, const Paint& paint, const Palettes& palettes,
                             float scale, float detail) {
    const bool isTube = !part.Get("tube").IsNull();
    const int axis = AxisOr(part.Get("axis"), 1);
    const bool isFlatOutline = !part.Get("extrude").IsNull() && axis == 1;
    // An outline lying flat has only its thickness along y, so its shading runs along z.
    const Value shadingAxis = isTube ? "length" : isFlatOutline ? "z" : "y";
    const Value lengthwise = isTube || !part.Get("extrude").IsNull() ? shadingAxis : std::string(1, 'x' + axis);
    const Field shading = Direction(surface, part.Get("along"), shadingAxis, axis);

    std::vector<Patch> patches;
    if (const Value& bands = part.Get("bands"); bands.IsNull()) {
        patches.push_back({surface, paint, shading});
    } else {
        const Field across = Direction(surface, part.Get("bandsAlong"), lengthwise, axis);
        const Value::List& items = bands.AsList();
        const auto stop = [&](std::size_t i) { return ReadStop(items[i], static_cast<float>(i) / items.size()); };
        for (std::size_t i = 0; i < items.size(); ++i) {
            Surface band = surface;
            // The first band has no lower limit and the last no upper, so together they cover the
            // surface as long as the shares rise.
            if (i > 0) band = Clip(band, [&, from = stop(i).first](const Corner& c) { return across(c) - from; });
            if (i + 1 < items.size())
                band = Clip(band, [&, to = stop(i + 1).first](const Corner& c) { return to - across(c); });
            patches.push_back({std::move(band), Read(paint, *stop(i).second, palettes, 1), shading});
        }
    }

    if (part.Get("spots").IsNull()) return patches;
    float lift = SpotLift;
    for (const Value& spot : part.Get("spots").AsList()) {
        CheckMembers(spot, SpotMembers);
        // Equal heights would make overlapping spots flicker into each other; a mirrored pair
        // shares one.
        lift += SpotLift;
        for (int side = 0; side < (IsOn(spot.Get("mirror")) ? 2 : 1); ++side) {
            Surface piece = Spot(surface, spot, side == 1, lift, scale, detail);
            // The gradient runs over the spot's own height, not the part's.
            const Field share = Direction(piece, {}, "y", 1);
            patches.push_back({std::move(piece), Repaint(paint, spot, palettes), share});
        }
    }
    return patches;
}

}  // namespace engine::parts

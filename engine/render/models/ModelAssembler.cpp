/*
 * Walks the tree of parts, collecting bones and, when there is a mesh to fill, welding each shape
 * into it. A part passes from AddParts through AddMirrored and AddCopies, which may multiply it,
 * to AddPart, which places it, makes its bones and shape, and then descends into a used model and
 * its nested parts. Context carries what is inherited, such as matrix, bone, paint and detail; it
 * is copied on the way down, so a part's changes reach its children but not its siblings. The bone
 * list is shared by the whole run, which makes the order of parts matter: "on" finds only bones
 * made earlier.
 */
#include "engine/render/models/ModelAssembler.h"

#include "engine/assets/Content.h"
#include "engine/assets/Document.h"
#include "engine/core/Log.h"
#include "engine/render/device/Programs.h"
#include "engine/render/models/PartShapes.h"
#include "engine/render/models/PartText.h"

namespace engine {

using namespace parts;

namespace {

// Nesting counts parts inside parts and parts of used models alike. The copies limit holds for one
// "ring" or "repeat"; its count is still multiplied by the entries of "copies" and by nesting.
constexpr int DeepestNesting = 24, MostCopies = 256;

// AddPart checks a part against this list, so a new member has to be added here as well as where
// it is read.
constexpr std::string_view PartMembers[] = {
    // Shapes, and what they take.
    "ball", "box", "cylinder", "capsule", "cone", "torus", "lathe", "tube", "extrude", "plane", "axis", "sides",
    "detail", "square", "round", "radius", "flat", "roll", "closed", "straight", "thickness", "symmetric",
    // Changes of shape.
    "taper", "bend", "dome", "lobes", "bumps", "seed", "faceted", "cut",
    // Paint.
    "color", "gloss", "glow", "along", "bands", "bandsAlong", "spots", "sway", "palette",
    // Placing.
    "at", "rotation", "scale", "parts", "use", "mirror", "copies", "ring", "repeat", "bone", "bones", "pivot", "on"};
constexpr std::string_view RepeatMembers[] = {"count", "at", "rotation", "scale"};

// Missing members leave the place unchanged: no offset, no turn, scale 1.
Mat4 PlacementOf(const Value& object) {
    return Compose(VectorOr(object.Get("at"), {}), Euler(VectorOr(object.Get("rotation"), {})),
                   VectorOr(object.Get("scale"), Vec3(1)));
}

int CountOf(const Value& value) {
    // The message spells out the limit, so it has to change along with MostCopies.
    if (value.AsInt() < 1 || value.AsInt() > MostCopies) throw ValueError("a count is from 1 to 256");
    return value.AsInt();
}

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(share) * 255));
}

}  // namespace

std::vector<Model::Bone> ModelAssembler::Run(const Value& parts, const Value& palette, float scale, float detail) {
    Context context{.Matrix = Compose({}, Quat(), Vec3(scale)), .Detail = detail};
    if (palette.IsObject()) context.Palettes.push_back(&palette);
    AddParts(parts, context);
    // Moves the list out, so an assembler serves for one run.
    return std::move(_bones);
}

void ModelAssembler::AddParts(const Value& parts, const Context& context) {
    const auto add = [&](const std::string& place, const Value& part) {
        try {
            if (!part.IsNull()) AddMirrored(part, context);
        } catch (const ValueError& error) {
            const std::string_view problem = error.what();
            // Each level puts its own place in front, with a dot if the problem already starts
            // with a place: "parts.arm: a count is from 1 to 256" becomes "parts.body.parts.arm: a
            // count is from 1 to 256".
            throw ValueError(fmt::format("parts.{}{}{}", place, problem.starts_with("parts.") ? "." : ": ", problem));
        }
    };
    if (parts.IsObject()) {
        for (const auto& [name, part] : parts.AsObject()) add(name, part);
    } else if (!parts.IsNull()) {
        for (std::size_t i = 0; i < parts.AsList().size(); ++i) add(std::to_string(i), parts.AsList()[i]);
    }
}

void ModelAssembler::AddMirrored(const Value& part, const Context& context) {
    if (!IsOn(part.Get("mirror"))) return AddCopies(part, context);
    Context side = context;
    // The right side is the part as written. The letters add up when mirrored parts are nested,
    // which keeps the bone names of all sides apart.
    side.Side = context.Side + "R";
    AddCopies(part, side);
    side.Side = context.Side + "L";
    // The flip comes before the part's own placement, so it mirrors about the parent's x = 0: a
    // part at x 0.5 appears again at -0.5.
    side.Matrix = context.Matrix * Compose({}, Quat(), {-1, 1, 1});
    AddCopies(part, side);
}

void ModelAssembler::AddCopies(const Value& part, const Context& context) {
    const Value &copies = part.Get("copies"), &ring = part.Get("ring"), &repeat = part.Get("repeat");
    int count = 1;
    Mat4 step(1);
    if (!ring.IsNull()) {
        count = CountOf(ring);
        // A ring of 5 turns by 72 degrees a step about the parent's y axis. The part's own "at" is
        // applied after the turn, and so sets the radius.
        step = glm::mat4_cast(Euler(0, 360.f / count, 0));
    } else if (!repeat.IsNull()) {
        CheckMembers(repeat, RepeatMembers);
        count = CountOf(repeat.Get("count"));
        // Steps build up, because each multiplies the matrix before it: a scale of 0.5 gives
        // copies of size 1, 0.5 and 0.25.
        step = PlacementOf(repeat);
    }

    // One empty variant lets a part without "copies" go through the same loop once. An empty
    // "copies" list makes nothing.
    const Value::List single{Value::Object()};
    const Value::List& variants = copies.IsNull() ? single : copies.AsList();
    Context copy = context;
    int number = 0;
    for (int i = 0; i < count; ++i, copy.Matrix *= step) {
        for (const Value& variant : variants) {
            Value text = part;
            // A variant replaces whole members: its "parts", say, stand in place of the part's and
            // are not merged with them.
            for (const auto& [name, member] : variant.AsObject()) text[name] = member;
            // Numbers run on through steps and variants, so 2 steps of 3 variants count from 1 to
            // 6. They keep the copies' bones apart, as "leg1" and "leg2". A variant that names its
            // own bone gets no number and uses none up.
            const bool isNumbered = (count > 1 || !copies.IsNull()) && !variant.Find("bone");
            copy.Number = context.Number + (isNumbered ? std::to_string(++number) : "");
            AddPart(text, copy);
        }
    }
}

void ModelAssembler::AddPart(const Value& part, Context context) {
    CheckMembers(part, PartMembers);
    // This is also what ends a model that uses itself, since its parts come through here at every
    // round.
    if (++context.Depth > DeepestNesting) throw ValueError("models use one another in a circle");
    context.Matrix *= PlacementOf(part);
    // Done after placing, because pivots are in the part's own space, and with or without a mesh,
    // so that both kinds of run give the same bones.
    const std::vector<int> bones = AddBones(part, context);

    if (_mesh) {
        if (const Value& own = part.Get("palette"); own.IsObject())
            context.Palettes.insert(context.Palettes.begin(), &own);
        context.Coat = Repaint(context.Coat, part, context.Palettes);
        // Detail multiplies down the tree, 2 inside 1.5 giving 3, whereas "sway" replaces the
        // inherited value.
        context.Detail *= NumberOr(part.Get("detail"), 1);
        context.Sway = NumberOr(part.Get("sway"), context.Sway);
        // The mean scale of the three axes: 1, 2 and 4 give the cube root of 8, which is 2. A
        // mirrored side has a negative determinant, hence the abs.
        const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(context.Matrix))));
        const Surface surface = BuildShape(part, scale, context.Detail);
        for (const Patch& patch : PaintPart(surface, part, context.Coat, context.Palettes, scale, context.Detail))
            Weld(patch, context, bones);
    }
    if (!part.Get("use").IsNull()) AddUsedModel(part.Get("use").AsString(), context);
    AddParts(part.Get("parts"), context);
}

void ModelAssembler::AddUsedModel(const std::string& id, Context context) {
    // Only the whole model, which is what is checked, tells a used one missing: its bones are also found while some
    // other file is read, which would be named as the one that needs it.
    const Document* used = _mesh ? Document::Need(id, "Model") : Document::Find(id);
    const Value* text = used ? &used->Text : nullptr;
    if (!text || !text->Find("parts"))
        throw ValueError("there is no model \"" + id + "\"" + Suggest(id, Content::List()));
    if (text->Get("palette").IsObject()) context.Palettes.push_back(&text->Get("palette"));
    // The used model's scale applies inside the placement of the part that uses it. Bone, number
    // and side carry over too, so its bones hang from that part's bone and take its suffixes.
    context.Matrix *= Compose({}, Quat(), Vec3(NumberOr(text->Get("scale"), 1)));
    context.Detail *= NumberOr(text->Get("detail"), 1);
    AddParts(text->Get("parts"), context);
}

int ModelAssembler::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(_bones, name, &Model::Bone::Name);
    return found == _bones.end() ? -1 : static_cast<int>(found - _bones.begin());
}

int ModelAssembler::AddBone(const std::string& name, const Context& context, Vec3 pivot) {
    const std::string fullName = name + context.Number + context.Side;
    // Parts that name the same bone share it, and the first one settles its pivot and parent; a
    // later pivot is ignored.
    if (const int known = FindBone(fullName); known >= 0) return known;
    // One matrix is left for the model's own node, which Weld stores as 0. Weld keeps the number
    // in a byte, so MaxMatrices must not exceed 256.
    if (std::ssize(_bones) == MaxMatrices - 1)
        throw ValueError(fmt::format("a model has at most {} bones", _bones.size()));
    // The parent is already in the list, so parents come before their children, as
    // Model::ExpandShorthand needs.
    _bones.push_back({fullName, context.Bone, Vec3(context.Matrix * Vec4(pivot, 1))});
    return static_cast<int>(_bones.size()) - 1;
}

// Returns the bones that the part's points follow, at least one, and leaves in the context the
// bone that nested parts will hang from.
std::vector<int> ModelAssembler::AddBones(const Value& part, Context& context) {
    if (const Value& on = part.Get("on"); !on.IsNull()) {
        // Looks for the name as written and with this copy's suffix, so "arm" on the left side
        // finds "armL". A miss is -1, and if both exist the later bone wins.
        context.Bone = std::max(FindBone(on.AsString()), FindBone(on.AsString() + context.Number + context.Side));
        if (context.Bone < 0) throw ValueError("no earlier part made the bone " + on.ToJson());
    }
    const Value& tube = part.Get("tube");
    const int pointCount = tube.IsNull() ? 0 : static_cast<int>(tube.AsList().size());
    const auto tubePoint = [&](int i) { return i < pointCount ? Vec3(Numbers(tube.AsList()[i], 3)) : Vec3(); };

    if (const Value& chain = part.Get("bones"); !chain.IsNull()) {
        const int count = static_cast<int>(chain.AsList().size());
        if (count == 0 || count > pointCount)
            throw ValueError("\"bones\" names one bone for each of a tube's first points");
        std::vector<int> bones;
        for (int i = 0; i < count; ++i) {
            // AddBone reads the context's bone before it is replaced, which links every joint to
            // the one before. Nested parts end up on the last joint.
            bones.push_back(context.Bone = AddBone(chain.AsList()[i].AsString(), context, tubePoint(i)));
        }
        return bones;
    }
    if (const Value& name = part.Get("bone"); !name.IsNull()) {
        // Without a pivot the bone sits at the tube's first point, or at the part's origin if
        // there is no tube.
        context.Bone = AddBone(name.AsString(), context, VectorOr(part.Get("pivot"), tubePoint(0)));
    }
    return {context.Bone};
}

void ModelAssembler::Weld(const Patch& patch, const Context& context, std::span<const int> bones) {
    // On a chain, a point follows the last joint that it has passed.
    const auto boneAt = [&](Vec3 point) {
        if (bones.size() == 1) return bones[0];
        const auto nearest =
            std::ranges::min_element(bones, {}, [&](int b) { return SqrLength(_bones[b].Position - point); });
        if (nearest == bones.begin()) return *nearest;
        const Vec3 joint = _bones[*nearest].Position;
        // With joints at heights 0, 1 and 2, a point at 0.8 is nearest to the second but has not
        // reached it, so it follows the first; a point at 1.3 follows the second.
        return Dot(point - joint, joint - _bones[nearest[-1]].Position) < 0 ? nearest[-1] : *nearest;
    };

    MeshData piece;
    // Corners are merged when position and normal both match, so hard edges keep separate
    // vertices. The first corner's UV and colour stand for the merged ones.
    std::map<std::array<float, 6>, int> known;
    for (const Triangle& triangle : patch.Triangles) {
        for (const Corner& corner : triangle) {
            const Vec3 p = corner.Position, n = corner.Normal;
            const auto [entry, isNew] =
                known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z}, static_cast<int>(known.size()));
            piece.Indices.push_back(entry->second);
            if (!isNew) continue;
            // Sway and joints are measured in the model's space, but the piece keeps unplaced
            // positions, since Append is given the matrix.
            const Vec3 placed(context.Matrix * Vec4(p, 1));
            piece.Positions.push_back(p);
            piece.Normals.push_back(n);
            piece.UVs.push_back(corner.UV);
            piece.Colors.emplace_back(patch.Coat.Colors.Evaluate(Clamp01(patch.Share(corner))));
            // Sway grows with height above the model's origin: 0.1 at height 2 is stored as 51,
            // and anything below the origin as 0. Bones are stored one up, so that -1, the model's
            // own node, becomes 0.
            piece.Finishes.push_back({ToByte(patch.Coat.Gloss), ToByte(patch.Coat.Glow),
                                      ToByte(context.Sway * placed.y), static_cast<std::uint8_t>(boneAt(placed) + 1)});
        }
    }
    _mesh->Append(piece, context.Matrix);
}

}  // namespace engine

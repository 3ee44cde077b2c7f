/*
 * Puts one piece of content on a stage of its own, runs the application for as long as the options
 * ask, and captures the screen. Sprites are drawn straight into the camera's list, while world and
 * interface content go through Play, which copies the template, poses it and calls back for each
 * picture. The screen size and the scene are shared by the whole application, so each shot sizes
 * the screen anew and destroys its nodes before the next.
 */
#include "tools/drive/sheet/Studio.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Content.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/models/Model.h"
#include "game/characters/animation/CharacterAnimation.h"
#include "toolkit/ui/UIPopup.h"

namespace drive {

using namespace engine;

namespace {

constexpr double FrameTime = 1.0 / 60;
constexpr float FieldOfView = 20, Margin = 1.14f;
/// Long enough for a popup to open and a layout to settle.
constexpr float InterfaceTime = 1;
constexpr int CaptionHeight = 22;
constexpr Color Grass{0.49f, 0.76f, 0.32f}, Panel{0.17f, 0.22f, 0.40f};

/// The pitch and yaw of the camera. Creatures face +z.
Vec3 AnglesOf(const std::string& view) {
    static const std::map<std::string, Vec3> named{
        {"portrait", {20, 215, 0}}, {"game", {52, 160, 0}}, {"room", {52, 0, 0}}, {"front", {8, 180, 0}},
        {"side", {4, 270, 0}},      {"back", {25, 30, 0}},  {"top", {89, 0, 0}}};
    if (named.contains(view)) return named.at(view);
    Vec3 angles;
    if (std::sscanf(view.c_str(), "%f:%f", &angles.x, &angles.y) == 2) return angles;
    throw std::runtime_error("a view is portrait, game, room, front, side, back, top or PITCH:YAW, not " + view);
}

/// The game's own components need its services, which a sheet does without.
void RemoveScripts(Node& root) {
    for (Component* component : root.GetComponentsInChildren<Component>(Search::All)) {
        const std::string_view mangled = typeid(*component).name();
        // Itanium ABI names start with N, then the length and name of the namespace, so this keeps
        // the classes of engine and toolkit and destroys the rest. It holds only for compilers
        // that name types this way.
        if (!mangled.starts_with("N6engine") && !mangled.starts_with("N7toolkit")) component->DestroyNow();
    }
}

/// Grows the box, which is in the camera's axes, over every corner that the tree draws.
void Measure(Bounds& box, const Node& root, const Camera& camera) {
    DrawList list;
    list.Begin(&camera);
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>()) {
        if (renderer->IsEnabled()) renderer->Draw(list);
    }
    // Only the rotation is undone, so the box is still measured from the world's origin, and its
    // center can be turned back into a world position.
    const Quat intoView = Inverse(camera.GetNode().Rotation());
    for (const Vertex& vertex : list.Vertices()) box.Encapsulate(intoView * vertex.Position);
    for (const DrawList::Item& item : list.Items()) {
        if (!item.Shape) continue;
        const MeshData& mesh = item.Shape->Geometry();
        for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
            // A mesh without finishes uses the item's first matrix; otherwise each vertex takes
            // that of its bone, so the box fits the animated pose.
            const Mat4& matrix =
                list.Matrices()[item.FirstMatrix + (mesh.Finishes.empty() ? 0 : mesh.Finishes[i].Bone)];
            box.Encapsulate(intoView * Vec3(matrix * Vec4(mesh.Positions[i], 1)));
        }
    }
}

void RunFor(float seconds) {
    // Rounding makes FrameTime itself one frame, whatever float loses of it; less than half a
    // frame runs none.
    for (int frame = RoundToInt(static_cast<float>(seconds / FrameTime)); frame > 0; --frame)
        Application::RunFrame(FrameTime);
}

/// Turns on the bools without which the state would be left at once, as a walk is without "IsMoving".
void KeepInState(Animator& animator, std::string_view name) {
    if (!animator.Controller()) return;
    for (const AnimatorState& state : animator.Controller()->States) {
        if (state.Key != name) continue;
        for (const Transition& way : state.Transitions) {
            for (const Transition::Condition& condition : way.Conditions) {
                if (way.IsStanding() && !condition.IsAbove) animator.SetBool(condition.Parameter.Name, true);
            }
        }
    }
}

}  // namespace

// Only a reference to the options is kept, so they must outlive the studio. The settings below are
// global and stay changed after it is gone.
Studio::Studio(const SheetOptions& options) : _options(options) {
    Graphics::DrawsEveryFrame = false;
    Quality::AlwaysMultisample = true;
    Quality::Shadows = options.Shadows;
}

Studio::Shots Studio::Shoot(const std::string& id) {
    Shots shots = ShootAnything(id);
    // Only the first picture is named; the others get an empty strip, so that they grow by the
    // same height and stay in line.
    for (Bitmap& picture : shots.Pictures)
        AddCaption(picture, &picture == &shots.Pictures[0] ? id.substr(id.rfind('/') + 1) : "");
    return shots;
}

void Studio::AddCaption(Bitmap& picture, const std::string& text) {
    Screen::SetDevice(picture.Width, CaptionHeight);
    Screen::SetResolution(picture.Width, CaptionHeight);
    Node& canvas =
        TemplateOf(
            fmt::format(
                R"({{"RectTransform": {{}}, "Canvas": {{}}, "children": {{"Text": {{"RectTransform": {{}}, "Label": {{"text": {}, "size": 15, "wrap": false}}}}}}}})",
                Value(text).ToJson()))
            .Instantiate();
    RunFor(FrameTime);
    Bitmap captioned(picture.Width, picture.Height + CaptionHeight);
    captioned.Paste(Graphics::Capture(), 0, 0);
    // Rows count from the bottom, so the caption ends up below: a picture of 300 rows becomes 322
    // and starts at row 22.
    captioned.Paste(picture, 0, CaptionHeight);
    picture = std::move(captioned);
    canvas.DestroyNow();
}

Studio::Shots Studio::ShootAnything(const std::string& id) {
    Object* subject = Content::FindObject(id);
    if (auto* sprite = dynamic_cast<Sprite*>(subject)) return ShootSprite(*sprite);
    if (dynamic_cast<Model*>(subject)) {
        const std::string animator =
            _options.State.empty() ? "" : R"(, "Animator": {"controller": "animation/character"})";
        return ShootInWorld(TemplateOf(fmt::format(R"({{"model": "{}"{}}})", id, animator)), true);
    }
    auto* node = dynamic_cast<Node*>(subject);
    if (!node) return {};
    // A rect anywhere makes an interface unless the tree also has a renderer, as a creature with a
    // bar over its head would; a rect on the root itself decides at once.
    const bool isInterface = node->GetComponentInChildren<RectTransform>(Search::All) &&
                             !node->GetComponentInChildren<Renderer>(Search::All);
    return isInterface || node->GetComponent<RectTransform>() ? ShootInterface(*node) : ShootInWorld(*node, false);
}

Studio::Shots Studio::ShootSprite(Sprite& sprite) {
    const glm::ivec2 cell = CellSize({156, 156});
    Node& camera = SetUpCamera(cell, Panel);
    // The tighter direction sets the scale. In a cell of 156, a sprite of 64 by 32 may grow 2.14
    // or 4.28 times; the smaller makes it about 137 by 68 and keeps its shape.
    const Vec2 room = Vec2(cell) / Margin / sprite.Size(), half = sprite.Size() * std::min(room.x, room.y) / 2.f;
    // The callback refers to locals, so the capture and the camera's end must both come before
    // this method returns.
    camera.GetComponent<Camera>()->PostRender.Add([&](DrawList& list) {
        const std::span<Vertex> quad = list.AddQuads({.Picture = &sprite.GetTexture()}, 1);
        const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            quad[i] = {Vec3(Vec2(cell) / 2.f + half * (corners[i] * 2.f - 1.f), 0),
                       sprite.UVs().NormalizedToPoint(corners[i])};
        }
    });
    Shots shots{{Graphics::Capture()}};
    camera.DestroyNow();
    return shots;
}

Studio::Shots Studio::ShootInWorld(Node& original, bool isModel) {
    Shots shots;
    const glm::ivec2 cell = CellSize({396, 396});
    for (const std::string& view : _options.Views) {
        const Vec3 angles = AnglesOf(view);
        const Quat rotation = Euler(angles);
        Node& stage = SetUpCamera(cell, Grass);
        Camera& camera = *stage.GetComponent<Camera>();

        // A first run, seen from afar, finds what must fit.
        stage.SetRotation(rotation);
        stage.SetPosition(rotation * Forward * -camera.FarClip);
        // Inside out, so that the first point sets both ends. If nothing is drawn it stays
        // infinite, and a unit box takes its place.
        Bounds box{Vec3(Infinity), Vec3(-Infinity)};
        Play(original, nullptr, [&](Node& copy) { Measure(box, copy, camera); });
        if (!IsFinite(box.Size())) box = Bounds::FromCenter({}, Vec3(1));
        // The world height that the picture must show. A span of 6 at an aspect of 1.5 gives 4.
        // Without a span, a box 3 wide and 1 high at an aspect of 1 gives 3 * 1.14 = 3.42; the 0.1
        // keeps the distance above zero.
        const float height = _options.Span > 0
                                 ? _options.Span / camera.Aspect()
                                 : std::max({box.Size().y, box.Size().x / camera.Aspect(), 0.1f}) * Margin;
        // Half the height over the tangent of half the angle: 2 units need 1 / tan(10 degrees),
        // about 5.67.
        const float distance = height / 2 / std::tan(FieldOfView / 2 * DegToRad);
        stage.SetPosition(rotation * (box.Center() - Forward * distance));
        camera.FieldOfView = FieldOfView;
        camera.NearClip = distance * 0.1f;
        camera.FarClip = distance * 4 + box.Size().z;

        Node& props = Node::Create("Props");
        // A light of its own wins; otherwise the lamp turns with the view, so each view is lit
        // from the same side.
        if (!original.GetComponentInChildren<Light>()) {
            props.AddComponent<Light>();
            props.SetRotation(Euler(55, angles.y + 40, 0));
        }
        // isModel is asked before the filter is used, because other templates may have none. A
        // model that reaches below -0.1 is not taken to stand on the ground and gets no shadow.
        if (const MeshFilter* filter = original.GetComponent<MeshFilter>();
            isModel && filter->SharedMesh()->GetBounds().Min.y > -0.1f) {
            const Bounds& bounds = filter->SharedMesh()->GetBounds();
            Node& shadow = Content::Load<Node>("fx/blob-shadow").Instantiate();
            shadow.SetLocalScale(Vec3(bounds.Extents().x, 1, bounds.Extents().z) * 0.9f);
            shadow.SetParent(&props);
        }
        // The same moments are played again, now framed by a box that grew over each of them.
        Play(original, nullptr, [&](Node&) { shots.Pictures.push_back(Graphics::Capture()); });
        shots.Remarks =
            fmt::format(": {} triangles, {} draws", Graphics::LastFrame().Triangles, Graphics::LastFrame().DrawCalls);
        props.DestroyNow();
        stage.DestroyNow();
    }
    if (isModel) {
        const Mesh& mesh = *original.GetComponent<MeshFilter>()->SharedMesh();
        const Vec3 size = mesh.GetBounds().Size();
        shots.Remarks = fmt::format(": {} triangles, {} bones, {:.2f} x {:.2f} x {:.2f}", mesh.Triangles().size() / 3,
                                    mesh.BindPoses().size(), size.x, size.y, size.z);
    }
    return shots;
}

Studio::Shots Studio::ShootInterface(Node& original) {
    Node& camera = SetUpCamera(CellSize({524, 932}), Grass);
    Node* parent = nullptr;
    // A page with its own scaler stands alone. Anything else gets a canvas here, and a non-null
    // parent later tells that it must be cut out.
    if (!original.GetComponentInChildren<CanvasScaler>(Search::All)) {
        parent = &TemplateOf(R"({"RectTransform": {}, "Canvas": {}, "CanvasScaler": {}})").Instantiate();
    }
    Shots shots;
    Play(original, parent, [&](Node& copy) {
        Bitmap picture = Graphics::Capture();
        // A widget is cut out of the screen, with room for its shadow or glow.
        if (const RectTransform* rect = parent ? copy.GetComponent<RectTransform>() : nullptr) {
            const auto corners = rect->WorldCorners();
            const Vec2 border(Screen::Size().x / 20);
            // High is kept at least a border beyond low: at 524 wide, about 26 pixels, even for a
            // widget outside the screen.
            const glm::ivec2 low(glm::clamp(Vec2(corners[0]) - border, Vec2(), Screen::Size() - border));
            const glm::ivec2 high(glm::clamp(Vec2(corners[2]) + border, Vec2(low) + border, Screen::Size()));
            Bitmap part(high.x - low.x, high.y - low.y);
            part.Paste(picture, -low.x, -low.y);
            picture = std::move(part);
        }
        shots.Pictures.push_back(std::move(picture));
    });
    if (parent) parent->DestroyNow();
    camera.DestroyNow();
    return shots;
}

void Studio::Play(Node& original, Node* parent, const std::function<void(Node&)>& visit) {
    // Inactive at first, so that scripts are gone and nodes chosen before anything starts. The Ref
    // is tested again after frames have run, because the copy may destroy itself meanwhile.
    const Ref<Node> copy = original.Instantiate({.Parent = parent, .Inactive = true});
    const bool isInterface = copy->GetComponentInChildren<RectTransform>(Search::All);
    // A popup of the game's own goes with the scripts, so its content is opened by hand.
    if (!_options.KeepsScripts) {
        if (copy->GetComponent<toolkit::UIPopup>()) {
            for (Node* child : copy->Children()) child->SetActive(true);
        }
        // A creature's controller is named by a script, which must hand it over before it goes.
        if (auto* creature = copy->GetComponentInChildren<game::CharacterAnimation>(Search::All)) {
            creature->SetAnimationInfo(creature->AnimationInfo());
        }
        RemoveScripts(*copy);
    }
    for (const std::string& name : _options.Shown) {
        // A path from the copy goes before a bare name anywhere below. The parents are activated
        // too, since a node under an inactive one stays hidden.
        Node* node = copy->Find(name) ? copy->Find(name) : copy->FindDescendant(name);
        for (; node && node != copy; node = node->Parent()) node->SetActive(true);
    }
    copy->SetActive(true);
    RunFor(FrameTime);

    // Zero still runs one frame below, which is enough for a still picture in the world.
    float duration = _options.Time > 0 ? _options.Time : isInterface || _options.Frames > 1 ? InterfaceTime : 0;
    if (copy) {
        auto* popup = copy->GetComponent<toolkit::UIPopup>();
        if (popup && _options.KeepsScripts) popup->Show();
        for (Animator* animator : copy->GetComponentsInChildren<Animator>()) {
            animator->SetBool("Hide", false);
            for (const std::string& setting : _options.Switches) {
                const std::size_t equals = setting.find('=');
                if (equals == std::string::npos) {
                    animator->SetBool(setting, true);
                } else {
                    animator->SetFloat(setting.substr(0, equals), std::stof(setting.substr(equals + 1)));
                }
            }
            if (_options.State.empty()) continue;
            KeepInState(*animator, _options.State);
            animator->Play(_options.State);
            // No time passes; it lets the state take hold so that its length can be read.
            animator->Advance(0);
            const StateInfo state = animator->CurrentState();
            // Without a given time, a state of 0.8 seconds is shown at 0.4, or for four frames at
            // 0.2, 0.4, 0.6 and 0.8. The hash check leaves the duration alone if this animator is
            // not in that state.
            if (_options.Time <= 0 && state.NameHash == StringToHash(_options.State))
                duration = state.Length * (_options.Frames > 1 ? 1 : 0.5f);
        }
    }
    for (int frame = 0; frame < _options.Frames && copy; ++frame) {
        RunFor(std::max(duration / _options.Frames, static_cast<float>(FrameTime)));
        if (copy) visit(*copy);
    }
    if (copy) copy->DestroyNow();
}

// The caller must destroy the node, or two main cameras meet in the next shot.
Node& Studio::SetUpCamera(glm::ivec2 size, Color background) {
    Screen::SetDevice(size.x, size.y);
    Screen::SetResolution(size.x, size.y);
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    camera.IsMain = true;
    camera.BackgroundColor = Color::Parse(_options.Background).value_or(background);
    return camera.GetNode();
}

glm::ivec2 Studio::CellSize(glm::ivec2 otherwise) const {
    // "300" fills only the width and makes a square; "300x200" fills both; an empty text fills
    // none and leaves the caller's size.
    if (std::sscanf(_options.Cell.c_str(), "%dx%d", &otherwise.x, &otherwise.y) == 1) otherwise.y = otherwise.x;
    return glm::clamp(otherwise, 16, 4096);
}

Node& Studio::TemplateOf(const std::string& json) {
    const std::string id = fmt::format("sheet/{}", ++_templateCount);
    Content::Define(id, json);
    return Content::Load<Node>(id);
}

}  // namespace drive

/*
 * Draws a room's map with a dot for each registered character, and redoes it whenever Map reports
 * new room info. MapInfoChanged drops the old dots, picks the display manner from the active
 * stage, has Draw generate the picture and a blank fog texture, then spawns dots from the pool.
 * After each frame the dots are placed first, then the map is shifted under its window and the fog
 * around the player is lightened. The fog lives in a small grey texture that reaches the image
 * through its material's mask, and ToggleExpand moves the one map node between the window and the
 * expanded view.
 */
#include "game/ui/minimap/UIMinimap.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Texture.h"
#include "game/characters/GameCharacter.h"
#include "game/run/chapters/GameStage.h"
#include "game/run/map/Map.h"
#include "game/run/map/MapInfo.h"
#include "game/run/map/MinimapGenerator.h"
#include "game/ui/GameUI.h"
#include "game/ui/minimap/UIMinimapMarker.h"
#include "toolkit/extensions/Vectors.h"
#include "toolkit/pool/Pool.h"
#include "toolkit/visuals/ShaderHash.h"

namespace game {

using namespace engine;
using toolkit::Pool;

namespace {

constexpr int PreloadedMarkers = 12, MostFreeMarkers = 14;
constexpr float ExplorationZoom = 7;
constexpr float HiddenHeight = -64;

}  // namespace

// Defaulted here and not in the header, because the unique_ptr members need the complete Material
// and Texture types to be destroyed.
UIMinimap::UIMinimap() = default;
UIMinimap::~UIMinimap() = default;

void UIMinimap::Describe(Type<UIMinimap>& type) {
    // A factor of at least 1 keeps the fog texture no larger than the picture and the division in
    // Draw away from zero.
    type.Field("RevealMapReductionFactor", &UIMinimap::RevealMapReductionFactor).AtLeast(1);
    type.Field("_minimap", &UIMinimap::_minimap).Required();
    type.Field("_minimapBorder", &UIMinimap::_minimapBorder).Required();
    type.Field("_fixedContainer", &UIMinimap::_fixedContainer).Required();
    type.Field("_scrollingContainer", &UIMinimap::_scrollingContainer).Required();
    type.Field("_expandedContainer", &UIMinimap::_expandedContainer).Required();
    type.Field("_revealBrushFalloff", &UIMinimap::_revealBrushFalloff);
    type.Field("_markersContainer", &UIMinimap::_markersContainer).Required();
    type.Field("_playerMarkerOriginal", &UIMinimap::_playerMarkerOriginal).Required();
    type.Field("_allyMarkerOriginal", &UIMinimap::_allyMarkerOriginal).Required();
    type.Field("_enemyMarkerOriginal", &UIMinimap::_enemyMarkerOriginal).Required();
    type.Field("_interactable", &UIMinimap::_interactable);
    type.Method("ToggleExpand", &UIMinimap::ToggleExpand);
    type.Method("ToggleRevealMap", &UIMinimap::ToggleRevealMap);
}

void UIMinimap::Validate(Reader& reader) const {
    // A missing _minimap is passed over here, as Required already covers it. The material matters
    // because OnCreate copies it without a check.
    const Image* image = _minimap ? _minimap->GetComponent<Image>() : nullptr;
    if (image && !image->Material()) reader.Error("the map's Image needs a material that reads \"_MaskTex\"");
}

// Its size sets both the margin drawn around the room and the radius that Reveal clears, so the
// two agree with what the window shows.
RectTransform& UIMinimap::Content() const {
    return _scroll ? *_scrollingContainer->ParentRect() : *_fixedContainer;
}

Image& UIMinimap::MinimapImage() const {
    return *_minimap->GetComponent<Image>();
}

void UIMinimap::OnCreate() {
    Pool::Instance().Preload(*_allyMarkerOriginal, PreloadedMarkers, false, MostFreeMarkers);
    Pool::Instance().Preload(*_enemyMarkerOriginal, PreloadedMarkers, false, MostFreeMarkers);
    // The image gets its own copy, so that the mask set by ToggleRevealMap does not end up in a
    // material that others use.
    _material = MinimapImage().Material()->Copy();
    MinimapImage().SetMaterial(_material.get());
}

void UIMinimap::OnEnable() {
    Map::Instance().InfoChanged.Add(this, &UIMinimap::MapInfoChanged);
    // The room may have been set before this component began to listen, so the current one is
    // taken up at once.
    MapInfoChanged();
}

void UIMinimap::OnDisable() {
    // At shutdown either singleton may already be gone, hence the checks. The dots stay in
    // _markers until the next room resets them.
    if (Map::HasInstance()) Map::Instance().InfoChanged.RemoveAll(this);
    if (!Game::HasInstance()) return;
    Game::Instance().CharacterRegistered.RemoveAll(this);
    Game::Instance().CharacterUnregistered.RemoveAll(this);
}

void UIMinimap::MapInfoChanged() {
    const MapInfo* room = Map::Instance().CurrentInfo();
    _isMapLoaded = room != nullptr;
    if (!room) return;

    // Comes before the display manner is looked at, so a hidden room is left without dots too. It
    // also removes the character handlers, which keeps the Add calls below from subscribing twice.
    ResetMarkers();
    const GameStage* stage = room->ActiveStage();
    const MinimapDisplayType display = stage ? stage->MinimapDisplayType() : MinimapDisplayType::Hidden;
    const bool shown = display != MinimapDisplayType::Hidden;
    _minimapBorder->SetEnabled(shown);
    MinimapImage().SetEnabled(shown);
    _minimap->GetNode().SetLocalPosition({});
    if (!shown) {
        RectTransform& rect = _minimap->Transform();
        rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
        rect.SetSizeDelta({rect.SizeDelta().x, HiddenHeight});
        _scrollingContainer->GetNode().Parent()->SetActive(false);
        // Disabling runs OnDisable, which stops listening to InfoChanged, so later rooms no longer
        // reach this component until something enables it again.
        return SetEnabled(false);
    }

    // Scrolling and fog go together: a Battleground has neither, and the other shown manners have
    // both. Draw reads these flags and _zoom, so they are set before it.
    _scroll = _reveal = display != MinimapDisplayType::Battleground;
    if (_scroll) {
        _zoom = ExplorationZoom;
        _detectBuildings = true;
    }
    Draw(*room);

    Game& game = Game::Instance();
    // Characters that registered earlier will not raise the event again, so they are added by hand
    // before listening starts.
    for (GameCharacter* character : game.Characters()) CharacterRegistered(game, *character);
    game.CharacterRegistered.Add(this, &UIMinimap::CharacterRegistered);
    game.CharacterUnregistered.Add(this, &UIMinimap::CharacterUnregistered);
}

void UIMinimap::Draw(const MapInfo& room) {
    PutMapIn((_scroll ? _scrollingContainer : _fixedContainer)->GetNode());
    _fixedContainer->GetNode().SetActive(!_scroll);
    _scrollingContainer->GetNode().Parent()->SetActive(_scroll);
    _minimapBorder->SetEnabled(!_scroll);
    // The margin is half the window in world units, so the window stays filled with the player at
    // the room's edge. A window 140 wide at zoom 7 gives 140 * 0.5 / 7 = 10 units on either side.
    _minimap->Generate(room, _scroll, _zoom, _scroll ? Content().Size() * 0.5f / _zoom : Vec2());

    const Map& map = Map::Instance();
    const Vec2 margin = glm::trunc(_minimap->MapMargin());
    _plondraInnerBounds = Rect::FromMinMax({map.MinX(), map.MinZ()}, {map.MaxX(), map.MaxZ()});
    _plondraOuterBounds = Rect::FromMinMax(_plondraInnerBounds.Min() - margin, _plondraInnerBounds.Max() + margin);

    // With a factor of 7, 700 pixels become 100. A picture of 5 pixels would come to 0, so the
    // result is held at 1 or more.
    const auto reduced = [this](int pixels) { return std::max(ToInt(pixels / RevealMapReductionFactor), 1); };
    const Texture& picture = *_minimap->Minimap();
    _revealMap = _reveal ? std::make_unique<Texture>(reduced(picture.Width()), reduced(picture.Height())) : nullptr;
    if (_revealMap) _revealMap->Fill(Color::Black);
    _firstUpdate = true;
    // Replacing _revealMap destroyed the former texture, so the material must be pointed at the
    // new one, or at white, before it is used again.
    ToggleRevealMap(_isExpanded);
}

/// The holders may be magnified, and the map with them.
void UIMinimap::PutMapIn(Node& holder) {
    Node& map = _minimap->GetNode();
    map.SetParent(&holder);
    map.SetSiblingIndex(0);
    map.SetLocalScale(Vec3(1));
}

void UIMinimap::ResetMarkers() {
    Game::Instance().CharacterRegistered.RemoveAll(this);
    Game::Instance().CharacterUnregistered.RemoveAll(this);
    // The list is emptied before the loop. Each marker lets go of its character before it returns
    // to the pool, or it would go on reacting to that character's events.
    for (UIMinimapMarker* marker : std::exchange(_markers, {})) {
        marker->SetCharacter(nullptr);
        marker->Unspawn();
    }
}

void UIMinimap::CharacterRegistered(Game&, GameCharacter& character) {
    const GameCharacterTeam team = character.Stats().Team;
    UIMinimapMarker& original = team == GameCharacterTeam::Player ? *_playerMarkerOriginal
                                : team == GameCharacterTeam::Ally ? *_allyMarkerOriginal
                                                                  : *_enemyMarkerOriginal;
    Node& container = _markersContainer->GetNode();
    UIMinimapMarker& marker = Pool::Instance().Spawn(original, &container, false);
    marker.SetCharacter(&character, _detectBuildings);
    // The player's dot goes behind all its siblings in the child order and the others go to the
    // front, so later arrivals do not change the player's place at the end.
    marker.GetNode().SetSiblingIndex(team == GameCharacterTeam::Player ? container.ChildCount() : 0);
    _markers.emplace_back(marker);
}

void UIMinimap::CharacterUnregistered(Game&, GameCharacter& character) {
    const auto marker = std::ranges::find(_markers, &character, [](const auto& one) { return one->GameCharacter(); });
    // A character without a dot is no error and is ignored.
    if (marker == _markers.end()) return;
    (*marker)->SetCharacter(nullptr);
    (*marker)->Unspawn();
    _markers.erase(marker);
}

void UIMinimap::OnAfterFrame() {
    if (!_isMapLoaded) return;
    const UIMinimapMarker* playerMarker = nullptr;
    for (UIMinimapMarker* marker : _markers) {
        // Dots are placed before Scroll runs, since Scroll reads the position of the player's dot.
        // The map's scale is passed along so that the dots can undo it.
        marker->UpdateMarker(_markersContainer->LocalRect(), _plondraInnerBounds, _minimap->GetNode().LocalScale().x);
        if (GameCharacter::IsPlayer(marker->GameCharacter())) playerMarker = marker;
    }
    if (_scroll) Scroll(playerMarker);
    if (_reveal && playerMarker) {
        Reveal(toolkit::Vector3Extender::ToVector2XZ(playerMarker->GameCharacter()->PositionCenter()));
    }
}

void UIMinimap::Scroll(const UIMinimapMarker* playerMarker) {
    Node& map = _minimap->GetNode();
    if (_isExpanded) {
        map.SetLocalPosition({});
    } else if (playerMarker) {
        // Shifts the map by the gap between the dot and the window's centre. With the centre at x
        // = 100 and the dot at 130, the map moves by -30.
        map.SetPosition(map.Position() + _scrollingContainer->WorldCenter() - playerMarker->GetNode().Position());
    }
}

void UIMinimap::Reveal(Vec2 playerPosition) {
    // The exchange comes first, so the first call after Draw paints wherever the last room left
    // off. After that, moves shorter than one map pixel are skipped (1/7 of a unit at zoom 7). The
    // stored position changes only when painting, so slow steps add up.
    if (!std::exchange(_firstUpdate, false) && Distance(playerPosition, _lastPlayerWorldPos) < 1 / _zoom) return;
    _lastPlayerWorldPos = playerPosition;

    const Vec2 size(_revealMap->Width(), _revealMap->Height());
    const Vec2 centre = _plondraOuterBounds.PointToNormalized(playerPosition) * size;
    const Vec2 window = Content().Size();
    // Half the window's shorter side, converted from map pixels to fog pixels. A 140 by 210 window
    // on a map 700 wide with 100 fog pixels gives 70 * 100 / 700 = 10.
    const float radius = std::min(window.x, window.y) * 0.5f * size.x / _minimap->Transform().Size().x;
    // Written this way round so that a NaN is turned away as well, which a test for radius <= 0
    // would let through.
    if (!(radius > 0)) return;

    const Vec2 corner = glm::max(centre - radius, Vec2(0));
    // The square around the player is cut to the texture. With radius 10 and size 100, a centre at
    // 95 gives a corner of 85 and a span of 15, so x runs from 85 to 99. Off the texture the span
    // is zero or negative and the loops do nothing.
    const glm::ivec2 first(corner), end = first + glm::ivec2(glm::min(centre + radius, size) - corner);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const float grey = _revealMap->GetPixel(x, y).r;
            if (grey >= 1) continue;
            // The curve's input is 1 at the centre and 0 at the rim: with radius 10, a pixel 5
            // away reads it at 0.5.
            const float brushed = Clamp01(_revealBrushFalloff.Evaluate(1 - Distance(centre, Vec2(x, y)) / radius));
            // Pixels only ever get lighter, so ground once visited stays revealed when the brush's
            // weaker rim passes over it.
            if (brushed > grey) _revealMap->SetPixel(x, y, {brushed, brushed, brushed, 1});
        }
    }
}

void UIMinimap::ToggleExpand() {
    if (!_scroll) return;
    _isExpanded = !_isExpanded;
    PutMapIn((_isExpanded ? _expandedContainer : _scrollingContainer)->GetNode());
    _expandedContainer->GetNode().Parent()->SetActive(_isExpanded);
    _scrollingContainer->GetNode().Parent()->SetActive(!_isExpanded);
    GameUI::Instance().SetIsTimePaused(_isExpanded);
    if (_isExpanded) {
        const Vec2 fit = _expandedContainer->Size() / _minimap->Transform().Size();
        // The map is shrunk to fit but never enlarged. A 600 by 500 map in a 300 by 400 view has
        // fits of 0.5 and 0.8, so it gets 0.5. PutMapIn sets the scale back to 1 on the way back.
        _minimap->GetNode().SetLocalScale(Vec3(std::min({1.f, fit.x, fit.y})));
    }
    ToggleRevealMap(_isExpanded);
}

void UIMinimap::ToggleRevealMap(bool isOn) {
    // White stands for fully revealed, so without fog or outside the expanded view the mask hides
    // nothing.
    _material->SetTexture(toolkit::ShaderHash::MaskTex, isOn && _revealMap ? _revealMap.get() : &Texture::White());
}

}  // namespace game

/*
 * Switches rooms and answers simple questions about the current one. Load takes a room only when
 * none is held, sets the camera colours and builds navigation before it raises InfoChanged; Unload
 * reverses this. Path requests queue up and are worked off in OnFrame while there is a room.
 */
#include "game/run/map/Map.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSettings.h"
#include "game/characters/GameCharacter.h"
#include "game/run/GameCamera.h"
#include "game/run/map/MapInfo.h"

namespace game {

using namespace engine;

void Map::Describe(Type<Map>& type) {
    type.Field("_flightNavMeshFilter", &Map::_flightNavMeshFilter).Required();
}

bool Map::Load(MapInfo& info) {
    if (_currentInfo) return false;
    _isLoaded = false;
    _currentInfo = info;
    _lightIntensity = 1;
    if (GameCamera::HasInstance()) {
        GameCamera::Instance().SetBackgroundColor(info.BackgroundColor());
        GameCamera::Instance().SetSkyColor(info.SkyColor());
    }
    BuildNavigation(info);
    // Listeners still see IsLoaded as false here, but the room and its navigation are in place.
    InfoChanged.Raise(*this);
    _isLoaded = true;
    return true;
}

bool Map::Unload() {
    for (const NavInstance instance : _navMeshDataInstances) Navigation::Remove(instance);
    if (!_currentInfo) return false;
    _currentInfo->GetNode().Destroy();
    _currentInfo = nullptr;
    InfoChanged.Raise(*this);
    _isLoaded = false;
    return true;
}

void Map::OnDestroy() {
    Singleton::OnDestroy();
    // A surplus instance must not reset the render settings that the real one uses.
    if (IsNotTheSingletonInstance()) return;
    Unload();
    // Or the last room's gloom would light the menu's models.
    RenderSettings::Reset();
}

void Map::OnFrame() {
    if (!_currentInfo) return;
    while (!_requestedCalculations.empty()) {
        GameCharacter* character = _requestedCalculations.front();
        _requestedCalculations.pop_front();
        // The reference is null if the character was destroyed while it waited.
        if (character) character->EvaluatePathfinding(true);
    }
}

void Map::RequestCalculation(GameCharacter& character) {
    _requestedCalculations.emplace_back(character);
}

Bounds Map::PlondraBounds() const {
    return _currentInfo ? _currentInfo->Bounds() : Bounds::FromCenter({}, Vec3(1));
}

float Map::Width() const {
    return _currentInfo ? _currentInfo->Width() : 1;
}

float Map::Height() const {
    return _currentInfo ? _currentInfo->Height() : 1;
}

bool Map::IsWithinPlondra(Vec3 point) const {
    return PlondraBounds().Contains(point);
}

Vec3 Map::GetPositionWithinPlondra(Vec3 point) const {
    // Without a room the point stays as it is, rather than being pulled into the unit box.
    return _currentInfo ? PlondraBounds().ClosestPoint(point) : point;
}

}  // namespace game

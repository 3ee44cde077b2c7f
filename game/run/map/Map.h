#pragma once

#include <array>
#include <deque>

#include "engine/navigation/Navigation.h"
#include "toolkit/services/Singleton.h"

namespace engine {
class Collider;
class MeshFilter;
}  // namespace engine

namespace game {

class GameCharacter;
class MapInfo;
enum class GameCharacterSize;

/// Holds the loaded room, builds its navigation and answers the questions of everything that moves in it.
/// It also owns the room's light level and its wind.
class Map : public toolkit::Singleton<Map> {
public:
    /// Keeps extra navigation data in use for as long as it lives.
    class NavMeshUpdaterInternal {
    public:
        explicit NavMeshUpdaterInternal(engine::NavInstance instance) : _instance(instance) {}
        NavMeshUpdaterInternal(const NavMeshUpdaterInternal&) = delete;
        ~NavMeshUpdaterInternal() { engine::Navigation::Remove(_instance); }

    private:
        engine::NavInstance _instance;
    };

    static constexpr toolkit::SingletonOptionsAttribute Options{"MAP", true};
    /// A change of the light lasts at least the inverse of this.
    static constexpr float LightIntensityChangeMaxSpeed = 3;
    static constexpr float FlightAltitude = 1;
    /// Its contents hold until the next overlap.
    static inline std::array<engine::Collider*, 1> OverlapColliderBuffer{};

    static void Describe(engine::Type<Map>& type);

    /// False, with nothing changed, while another room is loaded.
    bool Load(MapInfo& info);
    /// Destroys the room. False when there is none.
    bool Unload();
    MapInfo* CurrentInfo() const { return _currentInfo; }
    /// Changes only after `InfoChanged` was raised.
    bool IsLoaded() const { return _isLoaded; }

    /// Raised when a room is loaded or unloaded.
    engine::Event<Map&> InfoChanged;

    /// The room's box, 1 high; without a room, a unit box at the origin.
    engine::Bounds PlondraBounds() const;
    float MinX() const { return PlondraBounds().Min.x; }
    float MaxX() const { return PlondraBounds().Max.x; }
    float MinZ() const { return PlondraBounds().Min.z; }
    float MaxZ() const { return PlondraBounds().Max.z; }
    float Width() const;
    float Height() const;
    /// Height counts too.
    bool IsWithinPlondra(engine::Vec3 point) const;
    engine::Vec3 GetPositionWithinPlondra(engine::Vec3 point) const;

    /// The nearest place where such a body can be, at height 0; when there is none, the point clamped into the room.
    engine::Vec3 SamplePosition(engine::Vec3 point, GameCharacterSize size, bool isFlying, float maxDistance) const;
    engine::Vec3 SamplePosition(engine::Vec3 point, GameCharacter& character) const;
    /// These tell whether a place was found. The hit is at height 0 either way.
    bool SamplePosition(engine::Vec3 point, engine::NavHit& hit, GameCharacterSize size, bool isFlying,
                        float maxDistance) const;
    bool SamplePosition(engine::Vec3 point, engine::NavHit& hit, GameCharacter& character) const;
    /// Where a jump toward the target can come down clear of pits and low obstacles.
    engine::Vec3 SampleLandingPosition(engine::Vec3 target, GameCharacter& character, float maxDistance) const;

    /// Answers one shared path: read it before the next call.
    const engine::NavPath& CalculatePath(GameCharacter& character, engine::Vec3 target);
    bool CalculatePath(GameCharacter& character, engine::Vec3 target, engine::NavPath& path);
    bool CalculatePath(engine::Vec3 source, engine::Vec3 target, engine::NavPath& path, GameCharacterSize size,
                       bool isFlying) const;
    engine::NavFilter GetQueryFilter(GameCharacterSize size, bool flight) const;

    /// The character evaluates its path in the map's next frame with a room.
    void RequestCalculation(GameCharacter& character);
    /// Eases a character that stands off the walkable ground back onto it.
    void DepenetrateCharacter(GameCharacter* character);

    [[nodiscard]] NavMeshUpdaterInternal NavMeshOverride(const engine::Bounds& box, GameCharacterSize size);
    [[nodiscard]] NavMeshUpdaterInternal NavMeshOverride(const engine::Bounds& box, GameCharacter& character);

    float LightIntensity() const { return _lightIntensity; }
    /// Fades toward the value.
    void SetLightIntensity(float value);
    /// The light is 1 minus the strongest darkening in force.
    void AddDarkenFX(float intensity, float duration);
    void RemoveDarkenFX(float intensity, float duration);
    /// From -3 to 3. Gusts travel along x.
    static float GetWindStrength(float x);

private:
    struct QueryFilters {
        engine::NavFilter Ground, Flight;
    };

    void OnDestroy() override;
    void OnFrame() override;

    engine::Bounds BuildBox() const;
    void BuildNavigation(MapInfo& info);
    void CollectSources(MapInfo& info);
    engine::Routine Depenetrate(engine::Ref<GameCharacter> character, engine::Vec3 target);
    void FadeToDarkening(float duration);
    engine::Routine FadeLight(float target);

    engine::Ref<engine::MeshFilter> _flightNavMeshFilter;

    /// By agent type: small, medium, large.
    std::array<QueryFilters, engine::NavSettings::AgentCount> _navMeshQueryFilters;
    std::array<engine::NavInstance, engine::NavSettings::AgentCount> _navMeshDataInstances{};
    std::vector<engine::NavSource> _navMeshBuildSources;
    engine::NavPath _navMeshPath;
    std::deque<engine::Ref<GameCharacter>> _requestedCalculations;

    float _lightIntensity = 1;
    float _lightIntensityChangeDuration = engine::NaN;
    engine::RoutineHandle _lightFade;
    std::vector<float> _darkenValues;

    engine::Ref<MapInfo> _currentInfo;
    bool _isLoaded = false;
};

}  // namespace game

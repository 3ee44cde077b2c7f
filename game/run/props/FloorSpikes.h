#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class CharacterAreaHit;
class GameCharacter;

/// A trap that raises spikes along a curve and hits for a part of that time: again and again, or while a walker stands
/// in the trigger on its node.
class FloorSpikes : public engine::Component {
public:
    static void Describe(engine::Type<FloorSpikes>& type);

    bool IsAutomatic() const { return _automatic; }
    /// How far the spikes stand above their rest.
    float Height() const { return _spikes->LocalPosition().y - _startPosition.y; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void TryRaise(float offset);
    engine::Routine Raise(float offset);
    void SetHitting(bool hitting);

    engine::Ref<engine::Node> _spikes;
    engine::Curve _positionCurve;
    engine::Ref<CharacterAreaHit> _area;
    float _areaActivationDelay = 0;
    float _areaHitDuration = 0;
    bool _automatic = false;
    /// How far in the first automatic raise starts, in seconds.
    float _offset = 0;
    /// Played as they strike.
    engine::Ref<engine::AudioSource> _sound;

    engine::Vec3 _startPosition;
    bool _activated = false;
    std::vector<engine::Ref<GameCharacter>> _characters;
};

}  // namespace game

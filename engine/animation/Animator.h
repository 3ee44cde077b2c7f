#pragma once

#include <memory>

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimatorController;
class StateMachine;

/// The hash that stands for the name of a state, tag or parameter. The empty name is 0.
constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return name.empty() ? 0 : static_cast<int>(hash);
}

/// A state or parameter, given by name or by hash.
struct AnimatorId {
    constexpr AnimatorId(int hash) : Hash(hash) {}
    constexpr AnimatorId(const char* name) : Hash(StringToHash(name)) {}
    constexpr AnimatorId(std::string_view name) : Hash(StringToHash(name)) {}
    AnimatorId(const std::string& name) : Hash(StringToHash(name)) {}

    int Hash;
};

/// Runs a controller's state machine on the tree below its node, between the routines and the after-frame hooks.
///
/// Unknown names are ignored. Parameters and `Play` hold when set while it is inactive. Being disabled puts states and
/// parameters back to their defaults, unless `KeepsState`. Behaviours hear of a played state at the next update.
class Animator : public Component {
public:
    enum class UpdateModeType { GameTime, RealTime };
    /// `CullUpdateTransforms` runs states and events, but leaves the nodes alone while no renderer below is visible.
    enum class CullingModeType { AlwaysAnimate, CullUpdateTransforms };
    static constexpr int AnyLayer = -1;

    static void Describe(Type<Animator>& type);

    AnimatorController* Controller() const;
    /// Also rebinds.
    void SetController(AnimatorController* controller);
    /// Puts the tree back to rest, looks its nodes up again, and starts over from the defaults.
    void Rebind();

    bool GetBool(AnimatorId parameter) const;
    void SetBool(AnimatorId parameter, bool value);
    float GetFloat(AnimatorId parameter) const;
    void SetFloat(AnimatorId parameter, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorId parameter);
    void ResetTrigger(AnimatorId parameter);

    /// Jumps to the state, also when it is the current one. Time 1 is the end of its clip.
    void Play(AnimatorId state, int layer = AnyLayer, float normalizedTime = 0);
    /// Fades to the start of the state over so many seconds, of which the share `alreadyFaded` is skipped.
    void CrossFade(AnimatorId state, float seconds, int layer = AnyLayer, float alreadyFaded = 0);
    /// The state that is playing, being faded into, or was just played.
    StateInfo CurrentState(int layer = 0) const;

    /// This animator's copy of a behaviour, or null.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& behaviour : Behaviours()) {
            if (T* found = dynamic_cast<T*>(behaviour.get()); found && !found->IsDestroyed()) return found;
        }
        return nullptr;
    }

    /// For the `Validate` of a component that counts on these: each one that the controller lacks is a complaint.
    void Require(Reader& reader, std::initializer_list<std::string_view> states,
                 std::initializer_list<std::string_view> parameters = {}) const;

    /// Advances by hand; 0 applies what was just played or set.
    void Advance(float seconds);
    /// For the frame loop.
    static void UpdateAll();

    float Speed = 1;
    UpdateModeType UpdateMode = UpdateModeType::GameTime;
    CullingModeType CullingMode = CullingModeType::AlwaysAnimate;
    bool KeepsState = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Made at first use; null without a controller.
    StateMachine* GetMachine() const;
    std::span<const std::unique_ptr<StateBehaviour>> Behaviours() const;

    // Content calls these by name.
    void PlayNamed(std::string_view state) { Play(state); }
    void TriggerNamed(std::string_view parameter) { SetTrigger(parameter); }

    Ref<AnimatorController> _controller;
    mutable std::shared_ptr<StateMachine> _machine;
};

}  // namespace engine

#pragma once

#include "engine/animation/AnimatorLayer.h"

namespace engine {

/// The states, transitions and parameters that an `Animator` runs; see docs/content/animation.md.
/// It is its own first layer. A model overrides some of a shared controller's clips by extending its file.
class AnimatorController : public Asset, public AnimatorLayer {
public:
    struct Parameter {
        enum class KindType { Bool, Float, Trigger };

        std::string Key;
        int Hash = 0;
        KindType Kind = KindType::Bool;
        float Default = 0;
    };

    static void Describe(Type<AnimatorController>& type);
    void OnLoaded() override;
    void Validate(Reader& reader) const override;

    int LayerCount() const { return static_cast<int>(_layers.size()) + 1; }
    const AnimatorLayer& GetLayer(int index) const;
    std::span<const Parameter> Parameters() const { return _parameters; }
    /// `NamedIndex::None` when there is none.
    int FindParameter(int hash) const;

private:
    void Link(AnimatorLayer& layer);
    void Link(const AnimatorLayer& layer, TransitionList& transitions);
    void LinkState(const AnimatorLayer& layer, NamedIndex& state);
    void LinkParameter(NamedIndex& parameter);

    NamedList<Parameter> _parameters;
    NamedList<AnimatorLayer> _layers;
    std::vector<std::string> _problems;
};

void ReadValue(AnimatorController::Parameter& field, const Value& value, Reader& reader);

}  // namespace engine

#pragma once

#include "engine/scene/Component.h"

namespace game {

/// At creation, activates one of two sets of nodes and destroys the other.
class SettingCondition : public engine::Component {
public:
    static void Describe(engine::Type<SettingCondition>& type);

private:
    virtual bool Holds() const = 0;
    void OnCreate() override;

    std::vector<engine::Ref<engine::Node>> _activateIfCondition;
    std::vector<engine::Ref<engine::Node>> _activateIfNotCondition;
};

}  // namespace game

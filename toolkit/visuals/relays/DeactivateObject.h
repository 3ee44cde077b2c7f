#pragma once

#include "engine/scene/Component.h"

namespace toolkit {

/// Lets a wired call or a clip deactivate a node: the given one, or else its own.
class DeactivateObject : public engine::Component {
public:
    static void Describe(engine::Type<DeactivateObject>& type) {
        type.Field("ObjectToDeactivate", &DeactivateObject::ObjectToDeactivate);
        type.Method("Execute", &DeactivateObject::Execute);
    }

    void Execute() { (ObjectToDeactivate ? *ObjectToDeactivate : GetNode()).SetActive(false); }

    engine::Ref<engine::Node> ObjectToDeactivate;
};

}  // namespace toolkit

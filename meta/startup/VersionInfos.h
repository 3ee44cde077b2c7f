#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace meta {

/// Writes the version and the measured frame rate into a label.
class VersionInfos : public engine::Component {
public:
    static void Describe(engine::Type<VersionInfos>& type);
    static const std::string& Version();

private:
    void OnStart() override;

    engine::Ref<engine::Label> _text;
};

}  // namespace meta

#pragma once

#include "engine/host/adverts/Adverts.h"
#include "engine/scene/Component.h"

namespace engine {

class Image;

/// Stands in for a rewarded video: it covers the screen for a few real seconds, and a button may call `Skip`.
class PlaceholderAdvert : public Component {
public:
    static void Describe(Type<PlaceholderAdvert>& type);

    void Skip() { End(ShowResult::Skipped); }

private:
    void OnFrame() override;
    void OnDestroy() override { End(ShowResult::Failed); }
    void End(ShowResult result);

    float _duration = 4;
    /// A filled image that shows how much has been watched.
    Ref<Image> _progress;

    float _watched = 0;
    bool _hasEnded = false;
};

}  // namespace engine

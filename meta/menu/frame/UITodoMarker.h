#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace meta {

/// A dot that shows where something can be done. Ids are paths: "Equipment" is lit while "Equipment/Horn" is.
class UITodoMarker : public engine::Component {
public:
    static void Describe(engine::Type<UITodoMarker>& type);

    /// Lights or clears a marker and its ancestors. An id that no created marker carries is a logged error.
    static void SetActive(std::string_view id, bool active);
    static std::string_view GetParentId(std::string_view id);

    bool IsActive() const { return _visual->IsActiveSelf(); }
    void SetIsActive(bool active) { _visual->SetActive(active); }

private:
    static void Register(UITodoMarker& marker);

    void OnCreate() override;
    void OnDestroy() override;
    void Adopt(UITodoMarker& child);
    bool HasActiveChild() const;

    static inline std::map<std::string, engine::Ref<UITodoMarker>, std::less<>> Markers;

    std::string _id;
    engine::Ref<engine::Node> _visual;

    engine::Ref<UITodoMarker> _parent;
    std::vector<engine::Ref<UITodoMarker>> _children;
    bool _isDuplicate = false;
};

}  // namespace meta

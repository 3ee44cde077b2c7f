/*
 * Markers enter a shared map by id when they are created and link themselves to their parents and
 * children there. Setting one by id then walks up the parent links, so that an ancestor is lit
 * while one of its children is.
 */
#include "meta/menu/frame/UITodoMarker.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace meta {

using namespace engine;

void UITodoMarker::Describe(Type<UITodoMarker>& type) {
    type.Field("_id", &UITodoMarker::_id).Required();
    type.Field("_visual", &UITodoMarker::_visual).Required();
}

std::string_view UITodoMarker::GetParentId(std::string_view id) {
    const std::size_t slash = id.rfind('/');
    // "Equipment/Horn" gives "Equipment", and an id without a slash gives an empty one.
    return id.substr(0, slash == id.npos ? 0 : slash);
}

void UITodoMarker::SetActive(std::string_view id, bool active) {
    const auto found = Markers.find(id);
    if (found == Markers.end()) return Log::Error("Marker \"{0}\" doesn't not exists", id);

    found->second->SetIsActive(active);
    for (UITodoMarker* above = found->second->_parent; above; above = above->_parent) {
        // Lighting goes all the way up, but clearing stops at the first ancestor that another
        // child keeps lit, as those above it must stay lit too.
        if (!active && above->HasActiveChild()) return;
        above->SetIsActive(active);
    }
}

void UITodoMarker::Register(UITodoMarker& marker) {
    // Parents and children may be created in either order, so the new marker looks for both.
    for (const auto& [id, other] : Markers) {
        if (id == GetParentId(marker._id)) other->Adopt(marker);
        if (GetParentId(id) == marker._id) marker.Adopt(*other);
    }
    Markers[marker._id] = marker;
}

void UITodoMarker::OnCreate() {
    _isDuplicate = Markers.contains(_id);
    if (_isDuplicate) return Destroy();
    Register(*this);
    SetIsActive(false);
}

void UITodoMarker::OnDestroy() {
    // A duplicate never got into the map, and erasing by its id would remove the marker that did.
    if (!_isDuplicate) Markers.erase(_id);
}

void UITodoMarker::Adopt(UITodoMarker& child) {
    child._parent = this;
    _children.emplace_back(child);
}

bool UITodoMarker::HasActiveChild() const {
    // Nothing takes a child out of the list, so null entries are passed over.
    return std::ranges::any_of(_children, [](const UITodoMarker* child) { return child && child->IsActive(); });
}

}  // namespace meta

/*
 * Wraps a new resource of amount 1 as a drop and keeps its thumbnail up to date.
 */
#include "meta/drops/DropResource.h"

#include "meta/menu/thumbnails/UIResource.h"

namespace meta {

DropResource::DropResource(ResourceData& data)
    : _resource(std::make_shared<meta::Resource>(data, 1)), _thumbnail(_resource->CreateThumbnail(nullptr)) {}

game::IDropItemThumbnail* DropResource::Thumbnail() const {
    return _thumbnail.Get();
}

void DropResource::SetAmount(int amount) {
    // RefreshItem is given no amount, so the resource has to change first.
    _resource->SetAmount(amount);
    if (_thumbnail) _thumbnail->RefreshItem();
}

}  // namespace meta

/*
 * Declares a stackable material drop and the rate that makes it. The drop has no id or amount of
 * its own but reads both from the resource it holds.
 */
#pragma once

#include "game/run/drops/IDropItem.h"
#include "game/run/drops/IDropItemRate.h"
#include "meta/items/Resource.h"

namespace meta {

/// A material that monsters dropped.
class DropResource : public game::IDropItem {
public:
    explicit DropResource(ResourceData& data);

    const meta::Resource& Resource() const { return *_resource; }

    game::IDropItemThumbnail* Thumbnail() const override;
    std::string Id() const override { return _resource->DataId(); }
    int Amount() const override { return _resource->Amount(); }
    void SetAmount(int amount) override;
    bool IsStackable() const override { return true; }

private:
    // Declared before _thumbnail because the constructor builds the thumbnail from it, and members
    // are initialised in the order of declaration.
    std::shared_ptr<meta::Resource> _resource;
    engine::Ref<UIResource> _thumbnail;
};

// Each call makes a drop with its own resource, so raising the amount of one leaves the others
// unchanged.
class DropResourceRate : public game::IDropItemRate {
public:
    explicit DropResourceRate(meta::ResourceData& data) : ResourceData(data) {}

    float Rate() const override { return 0.01f; }
    std::shared_ptr<game::IDropItem> CreateDropItem() override { return std::make_shared<DropResource>(*ResourceData); }

    const engine::Ref<meta::ResourceData> ResourceData;
};

}  // namespace meta

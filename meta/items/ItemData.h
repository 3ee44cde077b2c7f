/*
 * Joins the engine's asset with the id interface and holds the texts and sprite that gear and
 * resources share.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "meta/items/IData.h"
#include "meta/items/ItemEnums.h"

namespace engine {
class Sprite;
}

namespace meta {

/// What designers say of a kind of gear or material.
class ItemData : public engine::Asset, public IData {
public:
    static void Describe(engine::Type<ItemData>& type);

    // Pure again: GearData and ResourceData each put a prefix before the asset's name.
    std::string Id() const override = 0;
    const std::string& DisplayedName() const { return _displayedName; }
    const std::string& Description() const { return _description; }
    engine::Sprite* Sprite() const { return _sprite; }

private:
    std::string _displayedName;
    std::string _description;
    engine::Ref<engine::Sprite> _sprite;
};

}  // namespace meta

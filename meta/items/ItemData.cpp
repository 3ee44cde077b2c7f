/*
 * Registers the fields that all items share; the name and sprite are required, the description may
 * be left out.
 */
#include "meta/items/ItemData.h"

#include "engine/render/textures/Sprite.h"

namespace meta {

void ItemData::Describe(engine::Type<ItemData>& type) {
    type.Field("_displayedName", &ItemData::_displayedName).Required();
    type.Field("_description", &ItemData::_description);
    type.Field("_sprite", &ItemData::_sprite).Required();
}

}  // namespace meta

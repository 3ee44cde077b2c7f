/*
 * Names a talent's fields for the asset reader and borrows its title from the passive, which is
 * therefore required, as Title dereferences it unchecked.
 */
#include "meta/talents/TalentData.h"

#include "engine/render/textures/Sprite.h"
#include "game/characters/stats/Passive.h"

namespace meta {

void TalentData::Describe(engine::Type<TalentData>& type) {
    type.Field("_icon", &TalentData::_icon).Required();
    type.Field("_passive", &TalentData::_passive).Required();
    type.Field("_rarity", &TalentData::_rarity);
    type.Field("_description", &TalentData::_description).Required();
}

std::string TalentData::Title() const {
    return _passive->Name();
}

}  // namespace meta

/*
 * Finds a stored talent's data by its id on first use and keeps it; without data the talent cannot
 * be upgraded.
 */
#include "meta/talents/Talent.h"

#include "game/characters/stats/Passive.h"
#include "meta/catalogue/MetaData.h"

namespace meta {

TalentData* Talent::Data() const {
    if (!_data && !_dataId.empty()) _data = MetaData::Instance().GetTalentData(_dataId);
    return _data;
}

bool Talent::CanUpgrade() const {
    return Data() && _level < Data()->Passive().MaxLevel();
}

void Talent::Upgrade() {
    if (CanUpgrade()) ++_level;
}

}  // namespace meta

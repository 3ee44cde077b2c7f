#pragma once

#include "meta/talents/TalentData.h"

namespace meta {

/// A talent as the account owns it. Level 0 gives nothing.
class Talent {
public:
    static constexpr int UpgradeBaseTalentCost = 800;

    explicit Talent(TalentData& data) : _dataId(data.Id()), _data(data) {}
    Talent(std::string dataId, int level) : _dataId(std::move(dataId)), _level(level) {}

    const std::string& DataId() const { return _dataId; }
    /// Null for a stored talent that the catalogue no longer has: skip it.
    TalentData* Data() const;
    int Level() const { return _level; }
    bool CanUpgrade() const;
    void Upgrade();

private:
    std::string _dataId;
    int _level = 0;
    mutable engine::Ref<TalentData> _data;
};

}  // namespace meta

#pragma once

#include "meta/items/ItemData.h"

namespace game {
class Passive;
}

namespace meta {

/// A lasting skill of the account. It has as many levels as its passive.
class TalentData : public engine::Asset, public IData {
public:
    static void Describe(engine::Type<TalentData>& type);

    std::string Id() const override { return Name(); }
    /// The passive's name.
    std::string Title() const;
    engine::Sprite* Icon() const { return _icon; }
    game::Passive& Passive() const { return *_passive; }
    meta::Rarity Rarity() const { return _rarity; }
    const std::string& Description() const { return _description; }

private:
    engine::Ref<engine::Sprite> _icon;
    engine::Ref<game::Passive> _passive;
    meta::Rarity _rarity = meta::Rarity::Common;
    std::string _description;
};

}  // namespace meta

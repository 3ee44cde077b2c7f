/*
 * Registers the stored fields of gear, builds its catalogue id and turns two stat sets into rows
 * of text. FillUIInfos reads each stat from both sets, formats it and appends a row to the
 * caller's list without clearing it, so an override can call it and then add rows of its own.
 */
#include "meta/items/GearData.h"

#include <fmt/core.h>

#include "engine/render/textures/Sprite.h"
#include "game/effects/Effect.h"
#include "meta/catalogue/MetaData.h"

namespace meta {

using namespace engine;

namespace {

std::string Whole(float value) {
    return std::to_string(ToInt(std::round(value)));
}
// Takes a fraction: 0.125 becomes 12.5, which rounds away from zero to "13 %".
std::string Percent(float value) {
    return Whole(value * 100) + " %";
}
std::string Interval(float value) {
    return fmt::format("{:.1f}s", std::round(value * 10) / 10);
}

}  // namespace

void GearData::UnlockedStatsType::Describe(engine::Type<UnlockedStatsType>& type) {
    type.Field("BaseStats", &UnlockedStatsType::BaseStats);
    type.Field("StatsBonusPerLevel", &UnlockedStatsType::StatsBonusPerLevel);
    type.Field("Effects", &UnlockedStatsType::Effects);
}

void GearData::Describe(engine::Type<GearData>& type) {
    type.Base<ItemData>();
    type.Field("_type", &GearData::_type);
    type.Field("_model", &GearData::_model);
    type.Field("_unlockedStats", &GearData::_unlockedStats);
}

std::string GearData::Id() const {
    // Indexed by the value of GearType, so the order must match the enum: Horn is 1 and gets
    // "HORN.". A value past the last prefix makes at() throw.
    constexpr std::array Prefixes{"WEAPON.", "HORN.", "ELYTRA.", "OUTFIT.", "ACCESSORY."};
    return Prefixes.at(static_cast<int>(_type)) + Name();
}

void GearData::FillUIInfos(std::vector<StatLine>& list, const MetaStatsModifiers& stats,
                           const MetaStatsModifiers& nextStats) const {
    const auto add = [&](engine::Sprite* icon, const char* label, auto stat, std::string (*format)(float)) {
        // std::invoke accepts both a pointer to a field and the lambda below, so one helper serves
        // stored and computed stats.
        const float value = std::invoke(stat, stats), change = std::invoke(stat, nextStats) - value;
        const bool isSame = std::abs(change) <= 0.001f;
        // A stat at 0 that is about to change still gets its row, such as "0" followed by "+8".
        if (value == 0 && isSame) return;
        std::string text = format(value);
        // Only the plus is written here; a negative change brings its own minus from the
        // formatter.
        if (!isSame)
            text += std::string(" (") + (change > 0 ? "<color=green>+" : "<color=red>") + format(change) + "</color>)";
        list.push_back({icon, label, text});
    };
    // Goes through the virtual method. The base version returns 0 for both sets, so gear that
    // doesn't override it shows no fire rate.
    const auto interval = [this](const MetaStatsModifiers& of) { return GetAverageFireRateInterval(of); };

    using Stats = MetaStatsModifiers;
    const MetaData& data = MetaData::Instance();
    add(data.BulletDamageStatIcon(), "Bullet Damage", &Stats::AttackPowerAdd, Whole);
    add(data.BulletDamageStatIcon(), "Bullet Damage", &Stats::AttackPowerAddP, Percent);
    add(data.BulletCriticalRateStatIcon(), "Bullet Critical Rate", &Stats::CriticalHitRateAdd, Percent);
    add(data.BulletFireRateStatIcon(), "Avg. Fire Rate", interval, Interval);
    add(data.HornDamageStatIcon(), "Horn Damage", &Stats::ChargePowerAdd, Whole);
    add(data.MaxHealthStatIcon(), "Max Health", &Stats::MaxHPAdd, Whole);
    add(data.MaxHealthStatIcon(), "Max Health", &Stats::MaxHPAddP, Percent);
    add(data.BonusStatIcon(), "Movement Speed", &Stats::MovementSpeedAdd, Whole);
    add(data.BonusStatIcon(), "Movement Speed", &Stats::MovementSpeedAddP, Percent);
}

}  // namespace meta

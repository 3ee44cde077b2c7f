#pragma once

#include "game/effects/EffectInfo.h"
#include "meta/account/AccountRecord.h"

namespace meta {

/// All that the player owns, and the rules for changing it.
///
/// Operations change it in memory; the caller saves afterwards. Amounts saturate and never fall below 0.
/// Its events may save and rebuild pages before the operation that raised them returns.
class MetaPlayerAccount : public engine::Asset, public AccountRecord {
public:
    static constexpr const char* SaveKey = "Account";
    /// Where a record that cannot be read, or that was never loaded, is kept as it was stored. A number is appended
    /// when the key is taken by another; a record that any such key holds already is not kept again.
    static constexpr const char* UnreadableKey = "Account.Unreadable";
    static constexpr int MaxEnergy = 30;
    static constexpr double EnergyGainInterval = 300;
    static constexpr double EnergyGainPerSecond = 1 / EnergyGainInterval;

    /// Which conditions of an upgrade hold, so that a page can show the one that fails.
    struct GearValidation {
        bool HasGold = false, HasMaterial = false, IsBelowMaxLevel = false;
    };
    struct TalentValidation {
        bool HasGold = false, HasTalentLeft = false, HasAccountLevel = false;
    };

    /// An account in content is a starting point: its "record" is read as a stored one would be.
    static void Describe(engine::Type<MetaPlayerAccount>& type);
    void OnLoaded() override;

    // The stored record. One that this account did not load, or that cannot be read, is kept aside with a logged
    // error before a new account is stored.
    void Save();
    void Load();
    /// Gives a new account its starting values.
    void Reset();
    /// Makes a loaded account playable whatever its record lacked: it wears a weapon, a horn and elytra, no two gears
    /// share an id, energy refills and the level is not lost again; and a clock that was once far ahead freezes
    /// neither energy nor days. Saves when the record is then not the one stored.
    void Repair();
    /// Drops the gear and materials that the catalogue no longer has, and empties their slots.
    void CleanInvalidId();
    void FixNextGearId();
    void DebugFixAllGearsId();

    // Level and currencies. Each Add takes a negative amount too.
    int Level() const { return _level; }
    void SetLevel(int level);
    int Exp() const { return _exp; }
    void SetExp(int exp);
    void AddExp(int amount);
    float ExpPercent() const;
    int Gold() const { return _gold; }
    void SetGold(int gold);
    void AddGold(int amount);
    int Gem() const { return _gem; }
    void SetGem(int gem);
    void AddGem(int amount);

    // Energy. Times are in seconds. Every write restarts the refill, and so drops the unit that was under way.
    double EnergyAccurate() const;
    int Energy() const;
    void SetEnergy(int energy);
    void AddEnergy(int amount);
    bool IsEnergyFull() const { return Energy() >= MaxEnergy; }
    double EnergyGainTime() const;
    double EnergyFullTime() const;
    double GetTimeUntilEnergyAt(int energy) const;

    // Days and months, as UTC timestamps. Reading a moment that is not set yet runs its reset.
    double DailyResetTime();
    void SetDailyResetTime(double timestamp);
    double MonthlyResetTime();
    void SetMonthlyResetTime(double timestamp);
    void ResetDaily();
    void ResetMonthly();
    /// The menu's test in every frame: runs the daily and then the monthly reset when its moment has come. Answers
    /// whether either ran.
    bool RunDueResets();
    void DebugDailyResetIn(double seconds);
    void DebugMonthlyResetIn(double seconds);
    void ClaimDailyReward();
    /// May lie outside the calendar.
    int GetDailyRewardTodayIndex() const { return _dailyRewardClaimedTotal - (IsDailyRewardClaimed ? 1 : 0); }

    // Gear.
    const std::vector<std::shared_ptr<Gear>>& Gears() const { return _gears; }
    std::shared_ptr<Gear> GetGear(int id) const;
    bool Contains(const Gear* gear) const { return gear && GetGear(gear->Id()); }
    /// Stores a copy with an id of its own, and answers that.
    std::shared_ptr<Gear> AddGear(const Gear& gear);
    void RemoveGear(const Gear& gear);
    /// Does nothing for null, or for a gear that is not owned.
    void Equip(const Gear* gear);
    void Equip(const Gear* gear, GearType slot);
    void Unequip(GearType slot);
    bool IsEquipped(const Gear& gear) const;
    std::shared_ptr<Gear> GetEquippedGear(GearType slot) const;
    std::vector<std::shared_ptr<Gear>> GetEquippedGears() const;
    bool CanUpgradeGear(const Gear& gear, GearValidation* validation = nullptr) const;
    void UpgradeGear(Gear& gear);
    /// Does nothing unless all three are owned, distinct, alike and below Legendary.
    void MergeGear(Gear& gear, const Gear& consumedGear1, const Gear& consumedGear2);

    // Materials.
    const std::vector<std::shared_ptr<Resource>>& Resources() const { return _resources; }
    std::shared_ptr<Resource> GetResource(const ResourceData* data) const;
    void AddResource(ResourceData& data, int count);
    void RemoveResource(const ResourceData& data, int count);

    // Talents.
    const std::vector<std::shared_ptr<Talent>>& Talents() const { return _talents; }
    void InitializeTalents();
    /// Added at level 0 when it is not owned yet.
    std::shared_ptr<Talent> GetTalent(TalentData& data);
    int GetTalentUpgradeCount() const;
    int GetTalentUpgradeGoldCost() const;
    std::shared_ptr<Talent> GetTalentToUpgrade() const;
    bool CanUpgradeTalent(TalentValidation* validation = nullptr) const;
    /// Raises the next talent of the catalogue's order, and answers it. Null when the upgrade is refused.
    std::shared_ptr<Talent> UpgradeTalent();

    // Daily quests.
    const std::vector<std::shared_ptr<DailyQuest>>& DailyQuests() const { return _dailyQuests; }
    /// Once, after the quest data has loaded.
    void InitializeDailyQuests();
    void DebugCompleteAllDailyQuests();

    // Chapters.
    int GetChapterProgress(int chapterIndex) const;
    /// Progress only rises.
    void SafeSetChapterProgress(int chapterIndex, int progress);
    bool IsChapterAvailable(int chapterIndex) const;
    bool IsChapterSubRewardClaimed(int chapterIndex, int rewardIndex, int subRewardIndex) const;
    void SetChapterSubRewardClaimed(int chapterIndex, int rewardIndex, int subRewardIndex);
    void DebugUnlockAllChapters();

    // The player's character: it stands on the equipment page, plays the run, and is destroyed after it.
    /// Made at first use, with its game behaviours off. It survives scene loads.
    game::GameCharacter& PlayerCharacter();
    bool HasPlayer() const { return _playerCharacter != nullptr; }
    static void ActivatePlayerCharacterGameScripts(game::GameCharacter& character, bool active);
    /// Prepares it for the run and switches it on.
    void SetupPlayer();
    /// Talents and gear effects become passive slots, so that the spawn applies each exactly once.
    void ApplyTalentsAndEquipment(game::GameCharacter& playerCharacter);
    /// For the equipment page: dresses the character and gives it the stats that the run's spawn will.
    void PreviewPlayer();
    void UpdatePlayerModels();

    /// The sum over the equipped gear, as last applied.
    MetaStatsModifiers Stats;

    /// Raised at the end of every `Save` and `Load`.
    engine::Event<MetaPlayerAccount&> Changed;
    engine::Event<MetaPlayerAccount&, Gear&> GearUpgraded, GearMerged;
    engine::Event<MetaPlayerAccount&, Talent&> TalentUpgraded;
    /// Raised once for each rise, however many levels it spans.
    engine::Event<MetaPlayerAccount&> LevelChanged;

private:
    void Tidy();
    void FillVitalSlots();
    void CatchUpWithClock();
    double DayInForce();
    double MonthInForce();
    /// Keeps the stored record aside.
    void SetAside(std::string_view reason);
    bool Owns(const Gear& gear) const;
    double RefillTime() const;

    engine::Value _startingRecord;
    /// The stored text that this account last read or wrote.
    std::optional<std::string> _storedText;
    int _nextGearId = 0;
    engine::Ref<game::GameCharacter> _playerCharacter;
    /// The passive slots that the gear got on `_playerCharacter` the last time.
    std::vector<game::EffectInfo> _gearEffects;
};

}  // namespace meta

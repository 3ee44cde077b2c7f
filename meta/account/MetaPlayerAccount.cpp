/*
 * Loads, saves, resets and repairs the player's account, whose stored form is the JSON text that
 * `AccountRecord` writes and reads. `_storedText` links the operations: it holds the text last
 * read or written, so `Save` can tell its own record from a foreign one and `Repair` can tell
 * whether anything changed. `Save` and `Load` both end in `Tidy`, which drops unknown items and
 * then raises `Changed`. The catalogue must be available first, because items are checked against
 * it and default gear comes from it.
 */
#include "meta/account/MetaPlayerAccount.h"

#include "engine/core/Log.h"
#include "engine/host/Settings.h"
#include "meta/catalogue/MetaData.h"

namespace meta {

using namespace engine;

void MetaPlayerAccount::Describe(Type<MetaPlayerAccount>& type) {
    type.Field("record", &MetaPlayerAccount::_startingRecord);
}

void MetaPlayerAccount::OnLoaded() {
    // A `ValueError` from a malformed record is not caught here, unlike in `Load`. `_storedText`
    // stays unset, so a later `Save` sets aside any account already stored.
    if (!_startingRecord.IsNull()) ReadJson(_startingRecord.ToJson(), *this);
}

void MetaPlayerAccount::Save() {
    // A stored account that this one did not read or write is another's, and is kept rather than written over.
    if (Settings::HasKey(SaveKey) && Settings::GetString(SaveKey) != _storedText) {
        SetAside("was never loaded");
    }
    const std::string text = ToJson();
    Settings::SetString(SaveKey, text);
    // Must precede `Tidy`: a handler of `Changed` may save again, and with the old text here that
    // call would take the record just written for another's.
    _storedText = text;
    Log::Info("Saved PlayerAccount: {0}", text);
    Tidy();
}

void MetaPlayerAccount::Load() {
    // With no stored account, "{}" leaves all members as they are. It differs from what `ToJson`
    // writes, so the full record is saved below.
    const std::string text = Settings::GetString(SaveKey, "{}");
    try {
        ReadJson(text, *this);
    } catch (const ValueError& error) {
        SetAside(fmt::format("cannot be read ({})", error.what()));
        // Marks the unreadable text as known, so that the `Save` below does not set it aside a
        // second time.
        _storedText = text;
        // `ReadJson` may have filled some members before it threw. `Reset` leaves level,
        // experience, talents and chapters alone, so the whole record is cleared first; event
        // handlers are outside it and stay.
        static_cast<AccountRecord&>(*this) = {};
        Reset();
        return Save();
    }
    _storedText = text;

    const std::string check = ToJson();
    Log::Info("Loaded PlayerAccount: {0}", text);
    // They differ when reading changed a value: a stored "_level" of 80 is read as 50 and written
    // back as 50.
    if (check != text) {
        Log::Info("Previous PlayerAccount save is obsolete.\nCheck didn't match Loaded: {0}", check);
        Save();
    }
    Tidy();
}

void MetaPlayerAccount::SetAside(std::string_view reason) {
    // The stored cell is kept as it is, type and bytes, and once: a kept copy that holds the same serves, whatever
    // numbers are taken or free. Otherwise it takes the first free key.
    const auto isKeptCopy = [](std::string_view key) {
        // The bare key leaves an empty suffix, which passes too. "Account.Unreadable2" counts as a
        // copy, "Account.UnreadableX" does not.
        const std::string_view number = key.substr(std::string_view(UnreadableKey).size());
        return std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    };
    std::string key;
    for (const std::string& kept : Settings::KeysStartingWith(UnreadableKey)) {
        if (isKeptCopy(kept) && Settings::AreSame(kept, SaveKey)) key = kept;
    }
    const bool isKept = !key.empty();
    if (!isKept) {
        key = UnreadableKey;
        for (int number = 2; Settings::HasKey(key); ++number) key = UnreadableKey + std::to_string(number);
        Settings::Copy(SaveKey, key);
    }
    Log::Error("The stored account {}. It is kept as \"{}\"{}, and a new one starts.", reason, key,
               isKept ? " already" : "");
}

void MetaPlayerAccount::Tidy() {
    CleanInvalidId();
    FixNextGearId();
    Changed.Raise(*this);
}

void MetaPlayerAccount::Reset() {
    constexpr int StartingGold = 1000, StartingGems = 100;
    Log::Info("Reset PlayerAccount");
    SetEnergy(MaxEnergy);
    SetGold(StartingGold);
    SetGem(StartingGems);

    _gears.clear();
    _equippedGearIDs.fill(Gear::NoId);
    FixNextGearId();
    FillVitalSlots();

    _resources.clear();
    _dailyQuests.clear();
    DailyQuestProgressionClaimed = DailyFreeChestOpened = false;
    _dailyResetTime = _monthlyResetTime = std::nullopt;
    _days.Clear();
    _months.Clear();
}

// Expects a loaded account, since `FillVitalSlots` needs gear with known data. Ids are made unique
// before slots are filled, because slots refer to gear by id. Experience is raised to the start of
// the level: level 5 with 1200 becomes 4000.
void MetaPlayerAccount::Repair() {
    CatchUpWithClock();
    DebugFixAllGearsId();
    FillVitalSlots();
    if (_energyTimeStartedRefill < 0) SetEnergy(_energyBase);
    // The next gain works the level out anew.
    _exp = std::max(_exp, (_level - 1) * ExpPerLevel);
    if (ToJson() != _storedText) Save();
}

/// The vorbex has no health and no attack but those of its gear.
void MetaPlayerAccount::FillVitalSlots() {
    const MetaData& catalogue = MetaData::Instance();
    for (GearData* data :
         {&catalogue.DefaultWeaponData(), &catalogue.DefaultHornData(), &catalogue.DefaultWingsData()}) {
        if (GetEquippedGear(data->Type())) continue;
        // Gear already owned goes before a new default one.
        const auto owned =
            std::ranges::find(_gears, data->Type(), [](const auto& gear) { return gear->Data()->Type(); });
        Equip(owned != _gears.end() ? owned->get() : AddGear(Gear(*data, Gear::NoId)).get());
    }
}

void MetaPlayerAccount::CleanInvalidId() {
    const auto isUnknown = [](const auto& item) { return !item->Data(); };
    std::erase_if(_gears, isUnknown);
    std::erase_if(_resources, isUnknown);
    // Runs after the erasing, so a slot whose gear was just dropped finds none and is emptied, as
    // is one that holds gear of another type.
    for (int index = 0; index < GearTypeCount; ++index) {
        const auto slot = static_cast<GearType>(index);
        if (const auto gear = GetEquippedGear(slot); !gear || gear->Data()->Type() != slot) Unequip(slot);
    }
}

void MetaPlayerAccount::FixNextGearId() {
    _nextGearId = 0;
    // Ids 0, 4 and 2 give 5, and no gear gives 0. Ids are capped at 1,000,000,000 when read, so
    // adding 1 to those cannot overflow.
    for (const auto& gear : _gears) _nextGearId = std::max(_nextGearId, gear->Id() + 1);
}

void MetaPlayerAccount::DebugFixAllGearsId() {
    FixNextGearId();
    std::set<int> seen;
    for (std::shared_ptr<Gear>& gear : _gears) {
        // The first holder of an id keeps it, and with it its slot. Ids 3, 3, 7 become 3, 8, 7.
        if (!seen.insert(gear->Id()).second) gear = std::make_shared<Gear>(*gear, _nextGearId++);
    }
}

}  // namespace meta

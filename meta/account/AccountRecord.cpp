#include "meta/account/AccountRecord.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "meta/account/Moment.h"
#include "toolkit/extensions/TimeUtils.h"

namespace meta {

using namespace engine;

namespace {

constexpr int Largest = std::numeric_limits<int>::max();
/// Leaves room to count on without overflow.
constexpr int LargestCounter = 1'000'000'000;

template <class List, class Write>
Value WriteList(const List& list, Write write) {
    Value::List items;
    for (const auto& item : list) items.emplace_back(write(item));
    return items;
}

std::string WriteMoment(std::optional<double> moment) {
    return moment ? Moment::Format(*moment) : "";
}

/// Each run as [first, last, number].
Value WriteRuns(const PeriodMemory& memory) {
    return WriteList(memory.Runs(), [](const PeriodMemory::Run& run) {
        return Value::List{Moment::Format(run.First), Moment::Format(run.Last), run.Number};
    });
}

double ReadMoment(const Value& text) {
    const auto moment = Moment::Parse(text.AsString());
    if (!moment) throw ValueError("\"" + text.AsString() + "\" is no moment");
    return *moment;
}

/// A run as it was stored, and whether it can be meant.
struct StoredRun {
    PeriodMemory::Run Run;
    bool IsMeant;
};

/// A run is [first, last, number], or the text of one period (an older record's day whose reward may have been
/// claimed). One that cannot be meant (backwards, with a number out of range, or of another length) counts as had in
/// full from the first to the last period that it names.
StoredRun ReadRun(const Value& item, const PeriodMemory& memory) {
    if (item.IsString()) {
        const double period = memory.PeriodOf(ReadMoment(item));
        return {{period, period, memory.Full()}, true};
    }
    const Value::List& run = item.AsList();
    if (run.empty()) throw ValueError("a run is [first, last, number]");
    const double first = memory.PeriodOf(ReadMoment(run[0]));
    const double last = run.size() > 1 ? memory.PeriodOf(ReadMoment(run[1])) : first;
    const Value* number = run.size() == 3 ? &run[2] : nullptr;
    const bool isMeant = number && number->IsNumber() && number->AsDouble() == std::floor(number->AsDouble()) &&
                         number->AsDouble() >= 0 && number->AsDouble() <= memory.Full() && first <= last;
    return {{std::min(first, last), std::max(first, last), isMeant ? number->AsInt() : memory.Full()}, isMeant};
}

/// Runs that overlap cannot be meant: together they count as had in full. Answers whether none did.
bool JoinOverlapping(std::vector<PeriodMemory::Run>& runs, const PeriodMemory& memory) {
    std::ranges::sort(runs, {}, &PeriodMemory::Run::First);
    std::vector<PeriodMemory::Run> joined;
    for (const PeriodMemory::Run& run : runs) {
        if (joined.empty() || run.First > joined.back().Last) {
            joined.push_back(run);
        } else {
            joined.back() = {joined.back().First, std::max(joined.back().Last, run.Last), memory.Full()};
        }
    }
    std::swap(runs, joined);
    return runs.size() == joined.size();
}

int Clamped(const Value& value, int min, int max) {
    return std::clamp(ToInt(value.AsDouble()), min, max);
}

void Read(const Value& object, std::string_view name, int& member, int min = 0, int max = Largest) {
    if (const Value* value = object.Find(name)) member = Clamped(*value, min, max);
}

void Read(const Value& object, std::string_view name, bool& member) {
    if (const Value* value = object.Find(name)) member = value->AsBool();
}

template <class List, class ReadItem>
void ReadList(const Value& object, std::string_view name, List& member, ReadItem read) {
    const Value* items = object.Find(name);
    if (!items) return;
    member.clear();
    for (const Value& item : items->AsList()) member.insert(member.end(), read(item));
}

int Number(const Value& item, std::string_view name, int min = 0, int max = Largest) {
    int number = min;
    Read(item, name, number, min, max);
    return number;
}

std::string DataId(const Value& item) {
    (void)item.AsObject();
    return item.Find("_dataId") ? item.Get("_dataId").AsString() : "";
}

}  // namespace

std::string AccountRecord::ToJson() const {
    const auto quest = [](const auto& q) {
        return Value::Object({{"class", std::string(q->Names().Class)},
                              {"_dataId", q->DataId()},
                              {"_status", static_cast<int>(q->Status())},
                              {std::string(q->Names().Counter), q->Count()}});
    };
    const auto gear = [](const auto& g) {
        return Value::Object({{"_dataId", g->DataId()},
                              {"_id", g->Id()},
                              {"_level", g->Level()},
                              {"_rarity", static_cast<int>(g->Rarity())}});
    };
    const auto resource = [](const auto& r) {
        return Value::Object({{"_dataId", r->DataId()}, {"_amount", r->Amount()}});
    };
    const auto talent = [](const auto& t) { return Value::Object({{"_dataId", t->DataId()}, {"_level", t->Level()}}); };

    const Value block = Value::Object({
        {"_chaptersSubRewardsClaimed", WriteList(_chaptersSubRewardsClaimed, std::identity())},
        {"_dailyQuests", WriteList(_dailyQuests, quest)},
    });
    const Value record = Value::Object({
        {"serializationData", block},
        {"_level", _level},
        {"_exp", _exp},
        {"_energyBase", _energyBase},
        {"_energyTimeStartedRefill", _energyTimeStartedRefill},
        {"_gold", _gold},
        {"_gem", _gem},
        {"Key1", Key1},
        {"Key2", Key2},
        {"DailyFreeChestOpened", DailyFreeChestOpened},
        {"_equippedGearIDs", WriteList(_equippedGearIDs, std::identity())},
        {"_gears", WriteList(_gears, gear)},
        {"_resources", WriteList(_resources, resource)},
        {"_chaptersProgress", WriteList(_chaptersProgress, std::identity())},
        {"_talents", WriteList(_talents, talent)},
        {"DailyQuestProgressionClaimed", DailyQuestProgressionClaimed},
        {"_dailyResetTime", WriteMoment(_dailyResetTime)},
        {"_monthlyResetTime", WriteMoment(_monthlyResetTime)},
        {"_dailyRewardClaimedTotal", _dailyRewardClaimedTotal},
        {"IsDailyRewardClaimed", IsDailyRewardClaimed},
        {"_dailyResetDays", WriteRuns(_days)},
        {"_monthlyRewardsClaimed", WriteRuns(_months)},
    });
    return record.ToJson();
}

void AccountRecord::ReadJson(std::string_view text, MetaPlayerAccount& account) {
    const Value record = Value::Object(Value::Parse(text).AsObject());
    if (const Value* block = record.Find("serializationData")) ReadBlock(Value::Object(block->AsObject()), account);

    Read(record, "_level", _level, 1, MaxLevel);
    Read(record, "_exp", _exp, 0, MaxExp);
    Read(record, "_energyBase", _energyBase);
    if (const Value* started = record.Find("_energyTimeStartedRefill")) {
        _energyTimeStartedRefill = std::isfinite(started->AsDouble()) ? started->AsDouble() : 0;
    }
    Read(record, "_gold", _gold);
    Read(record, "_gem", _gem);
    Read(record, "Key1", Key1);
    Read(record, "Key2", Key2);
    Read(record, "DailyFreeChestOpened", DailyFreeChestOpened);

    std::vector<int> slots(_equippedGearIDs.begin(), _equippedGearIDs.end());
    ReadList(record, "_equippedGearIDs", slots,
             [](const Value& id) { return Clamped(id, Gear::NoId, LargestCounter); });
    slots.resize(GearTypeCount, Gear::NoId);
    std::ranges::copy(slots, _equippedGearIDs.begin());

    ReadList(record, "_gears", _gears, [](const Value& item) {
        return std::make_shared<Gear>(DataId(item), Number(item, "_id", 0, LargestCounter), Number(item, "_level"),
                                      Number(item, "_rarity"));
    });
    ReadList(record, "_resources", _resources,
             [](const Value& item) { return std::make_shared<Resource>(DataId(item), Number(item, "_amount")); });
    ReadList(record, "_chaptersProgress", _chaptersProgress,
             [](const Value& rooms) { return Clamped(rooms, 0, Largest); });
    ReadList(record, "_talents", _talents, [](const Value& item) {
        return std::make_shared<Talent>(DataId(item), Number(item, "_level", 0, MaxLevel));
    });

    Read(record, "DailyQuestProgressionClaimed", DailyQuestProgressionClaimed);
    ReadDays(record);
}

void AccountRecord::ReadDays(const Value& record) {
    const double now = toolkit::TimeUtils::CurrentTimestamp();
    std::vector<std::string> faults;
    const auto fault = [&](std::string_view name, std::string_view why) {
        faults.push_back(fmt::format("\"{}\" {}", name, why));
    };

    // A reset moment is empty before the first reset; one that cannot be read leaves its period in force unknown.
    const auto readReset = [&](const char* name, std::optional<double>& reset) {
        const Value* value = record.Find(name);
        if (!value) return true;
        reset = value->IsString() ? Moment::Parse(value->AsString()) : std::nullopt;
        if (reset || (value->IsString() && value->AsString().empty())) return true;
        fault(name, "is no moment");
        return false;
    };
    const bool isDayKnown = readReset("_dailyResetTime", _dailyResetTime);
    const bool isMonthKnown = readReset("_monthlyResetTime", _monthlyResetTime);
    if (const Value* total = record.Find("_dailyRewardClaimedTotal")) {
        const bool isCount =
            total->IsInteger() && total->AsDouble() >= 0 && total->AsDouble() <= DailyReward::LongestMonth;
        if (!isCount) fault("_dailyRewardClaimedTotal", "is no count of the cards of a month");
        _dailyRewardClaimedTotal = isCount ? total->AsInt() : DailyReward::LongestMonth;
    }
    if (const Value* claimed = record.Find("IsDailyRewardClaimed")) {
        if (!claimed->IsBool()) fault("IsDailyRewardClaimed", "is neither true nor false");
        IsDailyRewardClaimed = !claimed->IsBool() || claimed->AsBool();
    }

    struct Member {
        const char* name;
        PeriodMemory& memory;
        std::optional<double> reset;
        bool isKnown;
        std::vector<PeriodMemory::Run> runs{};
        bool isSpoilt = false;
    };
    std::array members{Member{"_dailyResetDays", _days, _dailyResetTime, isDayKnown},
                       Member{"_monthlyRewardsClaimed", _months, _monthlyResetTime, isMonthKnown}};
    // The latest moment that the record shows was reached: the end of a period in force, or of a run of either member.
    double reached = Moment::Earliest;
    for (Member& member : members) {
        if (member.reset) reached = std::max(reached, *member.reset - 1);
        const Value* items = record.Find(member.name);
        // A record that names a reset but not the member is from before periods were remembered, or was cut: what
        // was had is not known.
        member.isSpoilt = !member.isKnown || (!items && member.reset);
        if (member.isKnown && !items && member.reset) fault(member.name, "is missing");
        if (!items) continue;
        member.memory.Clear();
        if (!items->IsList()) {
            member.isSpoilt = true;
            fault(member.name, "is no list of runs");
            continue;
        }
        bool isMeant = true, isRead = true;
        for (const Value& item : items->AsList()) {
            try {
                const StoredRun stored = ReadRun(item, member.memory);
                member.runs.push_back(stored.Run);
                isMeant = isMeant && stored.IsMeant;
            } catch (const ValueError& error) {
                if (isRead) fault(member.name, fmt::format("cannot be read ({})", error.what()));
                isRead = false;
            }
        }
        if (&member.memory == &_days && items->AsList().empty() && member.reset) {
            fault(member.name, "holds no day, not even the one in force");
            isRead = false;
        }
        if (!JoinOverlapping(member.runs, member.memory)) isMeant = false;
        if (!isMeant) fault(member.name, "holds runs that cannot be meant");
        member.isSpoilt = member.isSpoilt || !isRead;
        for (const PeriodMemory::Run& run : member.runs) reached = std::max(reached, member.memory.End(run));
    }
    for (Member& member : members) {
        // Forgetting spares the period in force: the one before the next reset.
        const double inForce = member.reset ? *member.reset - 1 : now;
        for (const PeriodMemory::Run& run : member.runs) member.memory.Remember(run, inForce);
        // A month in force that cannot be known is taken to be today's, its count at least the one that the record
        // holds and the one remembered for it.
        if (&member.memory == &_months && !isMonthKnown) {
            _monthlyResetTime = Moment::StartOfNextMonth(now);
            _dailyRewardClaimedTotal =
                std::max(_dailyRewardClaimedTotal, _months.Find(Moment::StartOfMonth(now)).value_or(0));
        }
        // What it held cannot be known, so all that it may have held counts as had: every period up to the latest that
        // the record shows was reached, and today too, whose reward may have been claimed. The month of today goes on
        // from its count: counted in full, it would pay no more cards.
        const double today = &member.memory == &_days ? now : member.memory.PeriodOf(now) - 1;
        if (member.isSpoilt) member.memory.HadAllUpTo(std::max(reached, today), inForce);
    }
    if (!faults.empty()) {
        Log::Warning("The account's {}, so all that it may have had counts as had", fmt::join(faults, " and "));
    }
}

void AccountRecord::ReadBlock(const Value& block, MetaPlayerAccount& account) {
    // The first is the name that older records use.
    for (const char* name : {"_chaptersRewardsClaimed", "_chaptersSubRewardsClaimed"}) {
        ReadList(block, name, _chaptersSubRewardsClaimed, [](const Value& key) { return key.AsString(); });
    }
    ReadList(block, "_dailyQuests", _dailyQuests, [&](const Value& item) {
        std::shared_ptr<DailyQuest> quest = DailyQuest::Create(item.Get("class").AsString());
        const auto status =
            static_cast<QuestStatus>(Number(item, "_status", 0, static_cast<int>(QuestStatus::Claimed)));
        if (quest) quest->Restore(account, DataId(item), status, Number(item, quest->Names().Counter));
        return quest;
    });
    std::erase(_dailyQuests, nullptr);
}

}  // namespace meta

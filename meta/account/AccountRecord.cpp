#include "meta/account/AccountRecord.h"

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

/// A run, or the text of one period (an older record's day whose reward may have been claimed).
PeriodMemory::Run ReadRun(const Value& item, const PeriodMemory& memory) {
    if (item.IsString()) return {ReadMoment(item), ReadMoment(item), memory.Full()};
    const Value::List& run = item.AsList();
    if (run.size() != 3) throw ValueError("a run is [first, last, number]");
    return {ReadMoment(run[0]), ReadMoment(run[1]), std::clamp(run[2].AsInt(), 0, memory.Full())};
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

void Read(const Value& object, std::string_view name, std::optional<double>& member) {
    if (const Value* value = object.Find(name)) member = Moment::Parse(value->AsString());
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
    Read(record, "_dailyResetTime", _dailyResetTime);
    Read(record, "_monthlyResetTime", _monthlyResetTime);
    Read(record, "_dailyRewardClaimedTotal", _dailyRewardClaimedTotal, 0, LargestCounter);
    Read(record, "IsDailyRewardClaimed", IsDailyRewardClaimed);
    ReadMemory(record);
}

void AccountRecord::ReadMemory(const Value& record) {
    const double now = toolkit::TimeUtils::CurrentTimestamp();
    for (const auto& [name, memory] : {std::pair{"_dailyResetDays", &_days}, {"_monthlyRewardsClaimed", &_months}}) {
        const Value* runs = record.Find(name);
        if (!runs) continue;
        memory->Clear();
        try {
            for (const Value& run : runs->AsList()) memory->Remember(ReadRun(run, *memory));
        } catch (const ValueError& error) {
            Log::Warning("The account's \"{}\" cannot be read ({}), so all up to now counts as had", name,
                         error.what());
            memory->Clear();
            memory->HadAllUpTo(now);
        }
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

#include <random>
#include <ranges>

#include <fmt/ranges.h>

#include "engine/host/Settings.h"
#include "meta/account/Moment.h"
#include "tests/meta/account/AccountTest.h"

using namespace engine;
using namespace meta;

namespace {

constexpr double Day = 86400;
/// The sanitizers make each launch several times slower, so the long random tests play a part of their length there.
constexpr bool IsSanitized = __has_feature(address_sanitizer);

double Date(const std::string& text) {
    return Moment::Parse(text).value();
}

/// Noon of a day given as "MM/dd/yyyy".
double Noon(const std::string& day) {
    return Date(day + " 12:00:00");
}

/// The launches of a player who moves the clock. Each reads the stored account and runs what is due, as the menu does.
class DaysTest : public AccountTest {
protected:
    void Launch(double moment) {
        account->Save();
        Time::SetCalendar(moment);
        account = std::make_unique<MetaPlayerAccount>();
        account->Load();
        account->Repair();
        if (account->RunDueResets()) account->Save();
    }
    /// With the menu open.
    void MoveClock(double moment) {
        Time::SetCalendar(moment);
        if (account->RunDueResets()) account->Save();
    }
    bool IsClaimOffered() const {
        return !account->IsDailyRewardClaimed && account->GetDailyRewardTodayIndex() < DailyReward::LongestMonth;
    }
    /// Answers whether the day's reward was paid.
    bool LaunchOnDay(double day) {
        Launch(StartOfCalendar + day * Day);
        if (!IsClaimOffered()) return false;
        account->ClaimDailyReward();
        return true;
    }
};

TEST_F(DaysTest, ADayPaysOnceHoweverTheClockWentBackAndForth) {
    struct Case {
        std::vector<double> days;
        std::vector<double> paid;
    };
    for (const Case& c : {
             Case{{0, 1, 0, 1, 0, 1, 0, 1}, {0, 1}},
             Case{{0, 2, 0, 2, 0, 2}, {0, 2}},
             Case{{0, 2, 0, 1, 2, 3}, {0, 2, 1, 3}},
             // A day that was never had pays when it comes, in the past too.
             Case{{0, -3, -2, 0, 1}, {0, -3, -2, 1}},
             // A clock a century ahead and put right: the day that it shows pays.
             Case{{0, 36525, 0.4, 1}, {0, 36525, 1}},
             Case{{0, 36525, -1, 1}, {0, 36525, -1, 1}},
         }) {
        account->Reset();
        std::vector<double> paid;
        for (const double day : c.days) {
            if (LaunchOnDay(day)) paid.push_back(day);
        }
        EXPECT_EQ(paid, c.paid) << testing::PrintToString(c.days);
    }
}

TEST_F(DaysTest, TheLastDayOfTheYear9999PaysOnceAndItsMomentsReadBack) {
    const double lastDay = (Date("12/31/9999 12:00:00") - StartOfCalendar) / Day;
    EXPECT_TRUE(LaunchOnDay(lastDay));
    // The last launch is at midnight, in a year that no stored moment can name.
    for (const double later : {0.0, 0.25, 0.5}) EXPECT_FALSE(LaunchOnDay(lastDay + later)) << later;
    EXPECT_EQ(Moment::Format(account->DailyResetTime()), "12/31/9999 23:59:59");
    EXPECT_EQ(Moment::Format(account->MonthlyResetTime()), "12/31/9999 23:59:59");
    EXPECT_EQ(account->GetDailyRewardTodayIndex(), 0);
}

/// Runs of days or months of 2026, each as {first, last, number}, written as a record holds them.
std::string Runs(std::initializer_list<std::tuple<const char*, const char*, int>> runs) {
    std::vector<std::string> items;
    for (const auto& [first, last, number] : runs) {
        items.push_back(fmt::format(R"(["{}/2026 00:00:00","{}/2026 00:00:00",{}])", first, last, number));
    }
    return fmt::format("[{}]", fmt::join(items, ","));
}

/// `earlier` runs of days, every third day of 2025 from 1 January, then the runs of 2026 given.
std::string FullMemory(int earlier, const std::string& then) {
    std::string runs = "[";
    for (int run = 0; run < earlier; ++run) {
        const std::string day = Moment::Format(Date("01/01/2025 00:00:00") + run * 3 * Day);
        runs += fmt::format(R"(["{}","{}",1],)", day, day);
    }
    return runs + then.substr(1);
}

/// Records as stored, some of them from before, spoilt or written by hand, each read at the first launch and then
/// played on. A record that cannot be meant pays no day that it may have had, and says so once; the account is kept;
/// and whatever is saved reads back as it was saved.
TEST_F(DaysTest, ARecordIsReadTheWayThatPaysLeastAndReadsBackAsSaved) {
    /// The record of an account whose day in force ends at `dailyReset`, with `total` cards of the month claimed, and
    /// its memories of days and months as written, or none.
    const auto record = [](const std::string& dailyReset, const std::string& monthlyReset, const std::string& total,
                           const char* isClaimed, std::optional<std::string> days, std::optional<std::string> months) {
        std::string text = fmt::format(R"({{"_gold":5,"_dailyResetTime":{},"_monthlyResetTime":{},)"
                                       R"("_dailyRewardClaimedTotal":{},"IsDailyRewardClaimed":{})",
                                       dailyReset, monthlyReset, total, isClaimed);
        if (days) text += R"(,"_dailyResetDays":)" + *days;
        if (months) text += R"(,"_monthlyRewardsClaimed":)" + *months;
        return text + "}";
    };
    const auto on = [](const char* day) { return fmt::format(R"("{}/2026 00:00:00")", day); };
    /// A readable memory of an earlier day, for records whose memory of days is not what they show.
    const std::string earlier = Runs({{"01/02", "01/02", 1}});
    const std::string none = "[]";
    struct Case {
        const char* what;
        std::string record;
        /// Each launch, at noon, with the card that it offers, or -1 for none. Every card offered is claimed.
        std::vector<std::pair<const char*, int>> launches;
        bool isWarned = true;
    };
    for (const Case& c : {
             // A member that is missing or cannot be read counts as had all up to today and to the end of the month in
             // force, as a month shows none of its days.
             Case{"from before days and months were remembered",
                  record(on("03/03"), on("04/01"), "1", "true", {}, {}),
                  {{"03/02/2026", -1}, {"03/03/2026", -1}, {"04/01/2026", 0}, {"03/02/2026", -1}}},
             Case{"an older list of days, whose rewards may have been claimed",
                  record(on("03/03"), on("04/01"), "1", "true", R"(["03/05/2026 00:00:00"])", none),
                  {{"03/02/2026", -1}, {"03/05/2026", -1}, {"03/06/2026", 1}},
                  false},
             Case{"days spoilt, the clock behind the day in force",
                  record(on("03/10"), on("04/01"), "3", "true", R"("soon")", none),
                  {{"03/02/2026", -1}, {"03/05/2026", -1}, {"03/10/2026", -1}, {"04/01/2026", 0}}},
             Case{"days spoilt, read after the day in force",
                  record(on("03/03"), on("04/01"), "1", "true", R"("soon")", none),
                  {{"04/10/2026", -1}, {"04/05/2026", -1}, {"04/11/2026", 0}}},
             Case{"days spoilt after a trip to the next day, which was claimed",
                  record(on("03/03"), on("04/01"), "2", "true", R"("soon")", none),
                  {{"03/03/2026", -1}}},
             Case{"days missing after that trip",
                  record(on("03/03"), on("04/01"), "2", "true", {}, none),
                  {{"03/03/2026", -1}, {"03/04/2026", -1}}},
             Case{"days empty after that trip",
                  record(on("03/03"), on("04/01"), "2", "true", none, none),
                  {{"03/03/2026", -1}, {"03/04/2026", -1}}},
             Case{"days spoilt before a run of days claimed on a trip ahead",
                  record(on("03/01"), on("03/01"), "3", "true", R"(["x",)" + Runs({{"03/01", "03/05", 1}}).substr(1),
                         none),
                  {{"03/02/2026", -1}, {"03/05/2026", -1}, {"03/06/2026", 0}}},
             Case{"days spoilt, with April reached in the months",
                  record(on("03/20"), on("04/01"), "5", "true", R"("soon")", Runs({{"04/01", "04/01", 1}})),
                  {{"03/20/2026", -1}, {"04/02/2026", -1}, {"05/01/2026", 0}}},
             Case{"months spoilt, with a day of April claimed on a trip",
                  record(on("03/03"), on("04/01"), "1", "true", Runs({{"04/01", "04/01", 1}}), R"("soon")"),
                  {{"03/02/2026", -1}, {"04/02/2026", -1}}},
             Case{"months spoilt, read on the launch that enters a new month",
                  record(on("05/01"), on("05/01"), "20", "true", Runs({{"04/30", "04/30", 1}}), R"("soon")"),
                  {{"05/03/2026", 0}, {"05/04/2026", 1}}},
             Case{"months missing, February having been had on a trip",
                  record(on("03/03"), on("04/01"), "1", "true", Runs({{"02/20", "02/20", 0}, {"03/02", "03/02", 1}}),
                         {}),
                  {{"03/02/2026", -1}, {"02/27/2026", -1}, {"03/03/2026", 1}}},
             Case{"both spoilt",
                  record(on("03/03"), on("04/01"), "1", "true", R"([[["03/01/2026 00:00:00"]]])", "7"),
                  {{"03/02/2026", -1}, {"03/01/2026", -1}, {"03/03/2026", -1}, {"04/01/2026", 0}}},
             // Runs that cannot be meant count as had in full over what they name.
             Case{"a run written last day first",
                  record(on("03/03"), on("04/01"), "1", "true", Runs({{"03/06", "03/04", 0}}), none),
                  {{"03/02/2026", -1}, {"03/04/2026", -1}, {"03/05/2026", -1}, {"03/06/2026", -1}, {"03/07/2026", 1}}},
             Case{"runs with numbers out of range",
                  record(on("03/03"), on("04/01"), "1", "true",
                         R"([["03/04/2026 00:00:00","03/04/2026 00:00:00",-1],)"
                         R"(["03/05/2026 00:00:00","03/05/2026 00:00:00",0.5]])",
                         Runs({{"02/01", "02/01", -3}})),
                  {{"03/02/2026", -1}, {"03/04/2026", -1}, {"03/05/2026", -1}, {"02/27/2026", -1}, {"03/06/2026", 1}}},
             Case{"overlapping runs, the later one unclaimed",
                  record(on("03/03"), on("04/01"), "1", "true", Runs({{"03/04", "03/06", 1}, {"03/05", "03/05", 0}}),
                         none),
                  {{"03/02/2026", -1}, {"03/05/2026", -1}, {"03/06/2026", -1}, {"03/07/2026", 1}}},
             Case{"overlapping runs, the later one claimed",
                  record(on("03/03"), on("04/01"), "1", "true", Runs({{"03/04", "03/06", 0}, {"03/05", "03/05", 1}}),
                         none),
                  {{"03/02/2026", -1}, {"03/05/2026", -1}, {"03/07/2026", 1}}},
             Case{"runs of four items and of one",
                  record(on("03/03"), on("04/01"), "1", "true",
                         R"([["03/04/2026 00:00:00","03/05/2026 00:00:00",0,"x"],["03/08/2026 00:00:00"]])", none),
                  {{"03/02/2026", -1}, {"03/04/2026", -1}, {"03/05/2026", -1}, {"03/08/2026", -1}, {"03/06/2026", 1}}},
             // The fields of the month and the day in force.
             Case{"a month's count below zero",
                  record(on("03/05"), on("04/01"), "-5", "true", Runs({{"03/01", "03/04", 1}}), none),
                  {{"03/05/2026", -1}, {"04/01/2026", 0}}},
             Case{"a month left with more cards than a month has",
                  record(on("03/01"), on("03/01"), "40", "false", earlier, none),
                  {{"03/02/2026", 0}, {"02/27/2026", -1}, {"03/03/2026", 1}}},
             Case{"a monthly reset that cannot be read, with six cards claimed",
                  record(on("03/07"), R"("soon")", "6", "true", Runs({{"03/01", "03/06", 1}}), none),
                  {{"03/07/2026", 6}, {"02/27/2026", -1}, {"04/01/2026", 0}}},
             Case{"a monthly reset that cannot be read, with more cards remembered for today's month",
                  record(on("03/07"), R"("soon")", "2", "true", Runs({{"03/01", "03/06", 1}}),
                         Runs({{"03/01", "03/01", 8}})),
                  {{"03/07/2026", 8}}},
             Case{"a daily reset that cannot be read",
                  record(R"("soon")", on("04/01"), "2", "false", Runs({{"03/01", "03/02", 1}}), none),
                  {{"03/03/2026", -1}, {"04/01/2026", 0}}},
             Case{"a count, reset moments and a claim of other types",
                  record("20260303", "null", R"("4")", R"("yes")", Runs({{"03/01", "03/02", 1}}), none),
                  {{"03/03/2026", -1}, {"02/27/2026", -1}, {"04/01/2026", 0}}},
             Case{"the day in force claimed in the memory, not in the flag",
                  record(on("03/03"), on("04/01"), "1", "false", Runs({{"03/02", "03/02", 1}}), none),
                  {{"03/02/2026", -1}, {"03/03/2026", 1}, {"03/02/2026", -1}},
                  false},
             Case{"the day in force claimed in the flag, not in the memory",
                  record(on("03/03"), on("04/01"), "1", "true", Runs({{"03/02", "03/02", 0}}), none),
                  {{"03/02/2026", -1}, {"03/03/2026", 1}, {"03/02/2026", -1}},
                  false},
             Case{"a month that went on from its own count",
                  record(on("04/11"), on("05/01"), "3", "true", Runs({{"04/10", "04/10", 1}}),
                         Runs({{"03/01", "03/01", 5}})),
                  {{"04/10/2026", -1}, {"03/10/2026", 5}, {"03/11/2026", 6}, {"04/12/2026", 3}},
                  false},
             // A full memory forgets the nearest gap, but never beside the day in force: not the one before the day
             // in force, 11 March, though it is the nearest.
             Case{"a full memory, with a one-day gap behind the day in force's neighbour",
                  record(on("03/21"), on("04/01"), "9", "true",
                         FullMemory(38, Runs({{"03/10", "03/10", 1}, {"03/12", "03/12", 1}, {"03/14", "03/20", 1}})),
                         none),
                  {{"03/11/2026", 9}},
                  false},
             // Nor after the day in force while there is a gap before it: 13 April is still to come.
             Case{"a full memory, with trips ahead one day apart",
                  record(on("03/21"), on("04/01"), "7", "true",
                         FullMemory(37, Runs({{"03/14", "03/20", 1},
                                              {"04/10", "04/10", 0},
                                              {"04/12", "04/12", 0},
                                              {"04/14", "04/14", 0}})),
                         none),
                  {{"03/20/2026", -1}, {"04/13/2026", 0}},
                  false},
         }) {
        SCOPED_TRACE(c.what);
        const int warnings = LoggedCount("counts as had");
        Time::SetCalendar(Noon(c.launches.front().first));
        Settings::SetString(MetaPlayerAccount::SaveKey, c.record);
        account = std::make_unique<MetaPlayerAccount>();
        account->Load();
        account->Repair();
        if (account->RunDueResets()) account->Save();
        for (std::size_t launch = 0; launch < c.launches.size(); ++launch) {
            const auto& [date, card] = c.launches[launch];
            SCOPED_TRACE(date);
            if (launch > 0) Launch(Noon(date));
            EXPECT_EQ(IsClaimOffered() ? account->GetDailyRewardTodayIndex() : -1, card);
            if (IsClaimOffered()) account->ClaimDailyReward();
            account->Save();
            MetaPlayerAccount again;
            again.Load();
            EXPECT_EQ(again.ToJson(), account->ToJson()) << "reads back as saved";
        }
        EXPECT_EQ(account->Gold(), 5) << "the account is kept";
        EXPECT_EQ(LoggedCount("counts as had") - warnings, c.isWarned ? 1 : 0);
    }
}

/// A clock far ahead for many launches, from records whose memory of days is one run short of full. Forgetting joins
/// the runs that the wrong clock left, so that every day of the right clock after it pays, each month its cards in
/// order.
TEST_F(DaysTest, AClockFarAheadForManyLaunchesCostsTheRightClockNoDay) {
    const auto format = [](double moment) { return Moment::Format(moment); };
    const auto run = [&](double first, double last, int number) {
        return fmt::format(R"(["{}","{}",{}])", format(first), format(last), number);
    };
    struct Case {
        const char* what;
        std::string record;
        /// Each launch, at noon, and whether its clock is right.
        std::vector<std::pair<double, bool>> launches{};
        /// The cards that the month in force had.
        std::map<double, int> cards{};
    };
    std::vector<Case> cases;
    {
        // Right from 2 March to 1 May 2026, then every other day a year ahead from 2 May 2027: 38 launches so far.
        std::vector<std::string> days{run(Date("03/02/2026 00:00:00"), Date("05/01/2026 00:00:00"), 1)};
        double wrong = Date("05/02/2027 00:00:00");
        for (int launch = 0; launch < 38; ++launch, wrong += 2 * Day) days.push_back(run(wrong, wrong, 1));
        Case c{"a year ahead every other day for 40 launches, then right",
               fmt::format(R"({{"_dailyResetTime":"{}","_monthlyResetTime":"08/01/2027 00:00:00",)"
                           R"("_dailyRewardClaimedTotal":8,"IsDailyRewardClaimed":true,"_dailyResetDays":[{}],)"
                           R"("_monthlyRewardsClaimed":[{},{},{},{}]}})",
                           format(wrong - Day), fmt::join(days, ","),
                           run(Date("03/01/2026 00:00:00"), Date("04/01/2026 00:00:00"), 30),
                           run(Date("05/01/2026 00:00:00"), Date("05/01/2026 00:00:00"), 1),
                           run(Date("05/01/2027 00:00:00"), Date("05/01/2027 00:00:00"), 15),
                           run(Date("06/01/2027 00:00:00"), Date("06/01/2027 00:00:00"), 15))};
        c.launches = {{wrong, false}, {wrong + 2 * Day, false}};
        for (double day = Date("07/21/2026 00:00:00"); day < Date("02/06/2027 00:00:00"); day += Day) {
            c.launches.emplace_back(day, true);
        }
        cases.push_back(c);
    }
    {
        // Right from 1 to 20 March 2026, with 38 trips to every other month from 2040, none claimed.
        const auto trip = [](int trip) {
            return Date(fmt::format("{:02}/01/{} 00:00:00", trip * 2 % 12 + 1, 2040 + trip / 6));
        };
        std::vector<std::string> days{run(Date("03/01/2026 00:00:00"), Date("03/20/2026 00:00:00"), 1)}, months;
        for (int k = 0; k < 38; ++k) {
            days.push_back(run(trip(k), trip(k), 0));
            months.push_back(run(trip(k), trip(k), 0));
        }
        Case c{"trips to every other month from 2040, the last one later",
               fmt::format(R"({{"_dailyResetTime":"03/21/2026 00:00:00","_monthlyResetTime":"04/01/2026 00:00:00",)"
                           R"("_dailyRewardClaimedTotal":20,"IsDailyRewardClaimed":true,"_dailyResetDays":[{}],)"
                           R"("_monthlyRewardsClaimed":[{}]}})",
                           fmt::join(days, ","), fmt::join(months, ","))};
        c.cards[Date("03/01/2026 00:00:00")] = 20;
        const double back = Date("03/20/2026 00:00:00");
        c.launches = {{trip(38), false}, {back, true}, {Date("07/10/2046 00:00:00"), false}, {back, true}};
        for (double day = back + Day; day < Date("05/01/2026 00:00:00"); day += Day) c.launches.emplace_back(day, true);
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings::SetString(MetaPlayerAccount::SaveKey, c.record);
        Time::SetCalendar(c.launches.front().first + Day / 2);
        account = std::make_unique<MetaPlayerAccount>();
        account->Load();
        EXPECT_EQ(LoggedCount("counts as had"), 0);
        std::map<double, int> cards = c.cards;
        for (const auto& [day, isRight] : c.launches) {
            SCOPED_TRACE(Moment::Format(day));
            Launch(day + Day / 2);
            if (isRight && day != Date("03/20/2026 00:00:00")) {
                EXPECT_TRUE(IsClaimOffered());
                if (!IsClaimOffered()) break;
                EXPECT_EQ(account->GetDailyRewardTodayIndex(), cards[Moment::StartOfMonth(day)]++);
            }
            if (IsClaimOffered()) account->ClaimDailyReward();
        }
    }
}

TEST_F(DaysTest, AMemoryLongerThanTheAccountKeepsIsCutAsItIsReadAndAllOfItStaysHad) {
    std::string runs;
    for (int day = -200; day < 0; day += 2) {
        const std::string moment = Moment::Format(StartOfCalendar + day * Day);
        runs += fmt::format(R"({}["{}","{}",1])", runs.empty() ? "" : ",", moment, moment);
    }
    Settings::SetString(MetaPlayerAccount::SaveKey, R"({"_dailyResetDays":[)" + runs + "]}");
    Time::SetCalendar(StartOfCalendar);
    account = std::make_unique<MetaPlayerAccount>();
    account->Load();
    EXPECT_LE(account->ToJson().size(), 40 * 48 + 1000);
    for (int day = -200; day < 0; day += 2) EXPECT_FALSE(LaunchOnDay(day)) << day;
}

/// Days had but never claimed show what the memory forgot: a day that it forgot counts as claimed.
TEST_F(DaysTest, TheMemoryHoldsFortyRunsOfNeighbouringDaysAndForgetsTheEarliestOfTheShortestGaps) {
    const auto offered = [&](const std::vector<double>& days) {
        std::vector<double> offered;
        for (const double day : days) {
            Launch(StartOfCalendar + day * Day);
            if (IsClaimOffered()) offered.push_back(day);
        }
        return offered;
    };
    std::vector<double> apart{0}, together;
    for (int day = 3; day <= 81; day += 2) apart.push_back(day);
    for (int day = 100; day < 145; ++day) together.push_back(day);
    // Forty-one runs, one day apart but for the first two: the second and the third are joined, and count as claimed.
    offered(apart);
    std::vector<double> rest = apart;
    rest.erase(rest.begin() + 1, rest.begin() + 3);
    EXPECT_EQ(offered(apart), rest);
    // One run, however long.
    offered(together);
    EXPECT_EQ(offered({100, 144}), (std::vector<double>{100, 144}));
}

TEST_F(DaysTest, AClaimThatSplitsARunLeavesTheMemoryAtItsBound) {
    std::string runs;
    for (int day = -80; day < 0; day += 2) {
        const std::string moment = Moment::Format(StartOfCalendar + day * Day);
        runs += fmt::format(R"(["{}","{}",0],)", moment, moment);
    }
    Settings::SetString(MetaPlayerAccount::SaveKey,
                        fmt::format(R"({{"_dailyResetTime":"{}","_dailyResetDays":[{}["{}","{}",0]]}})",
                                    Moment::Format(Moment::NextMidnight(StartOfCalendar)), runs,
                                    Moment::Format(StartOfCalendar - Day), Moment::Format(StartOfCalendar + Day)));
    Time::SetCalendar(StartOfCalendar);
    account = std::make_unique<MetaPlayerAccount>();
    account->Load();
    ASSERT_TRUE(IsClaimOffered());
    account->ClaimDailyReward();
    account->Save();
    EXPECT_EQ(Value::Parse(Settings::GetString(MetaPlayerAccount::SaveKey)).Get("_dailyResetDays").AsList().size(),
              40u);
}

/// The memory that a stored record holds replaces the one of the record that the account started from.
TEST_F(DaysTest, AStoredMemoryReplacesTheOneThatTheAccountStartedWith) {
    Time::SetCalendar(StartOfCalendar);
    Settings::SetString(MetaPlayerAccount::SaveKey, R"({"_dailyResetDays":[]})");
    auto& started = Load<MetaPlayerAccount>(R"({"type": "MetaPlayerAccount", "record": {
        "_dailyResetDays": [["03/05/2026 00:00:00", "03/05/2026 00:00:00", 1]]}})");
    started.Load();
    Time::SetCalendar(StartOfCalendar + 3 * Day);
    started.RunDueResets();
    EXPECT_FALSE(started.IsDailyRewardClaimed);
}

TEST_F(DaysTest, TheDebugResetRunsAlsoOnADayThatHadOne) {
    Time::SetCalendar(StartOfCalendar);
    account->RunDueResets();
    account->ClaimDailyReward();
    account->DebugDailyResetIn(10);
    MoveClock(StartOfCalendar + 20);
    EXPECT_TRUE(IsClaimOffered());
    EXPECT_EQ(LoggedCount("Daily reset"), 2);
}

/// What the rules allow, worked out from the moves of the clock alone.
struct Rules {
    std::set<double> reset, paid;
    /// The cards paid in each month.
    std::map<double, int> cards;
    /// The day whose reward is offered: the clock's at a launch, and on moving ahead past its midnight.
    double inForce = Moment::Earliest;
};

/// Plays steps on one account, claiming where a step claims and a reward is offered, and checks the account against
/// `Rules` after each.
class SequenceTest : public DaysTest {
protected:
    struct Step {
        double moment;
        bool relaunch = true, claim = true;
    };

    /// Checks every rule after the step. While no more days were had than the account remembers, it also checks that
    /// all that the rules allow is offered.
    void Play(const Step& step) {
        account->DailyQuestProgressionClaimed = true;
        step.relaunch ? Launch(step.moment) : MoveClock(step.moment);
        const double today = Moment::Midnight(step.moment);
        const double before = rules.inForce;
        if (step.relaunch ? today != rules.inForce : today > rules.inForce) rules.inForce = today;

        const bool isNew = rules.inForce != before && !rules.reset.contains(rules.inForce);
        const bool wasReset = !account->DailyQuestProgressionClaimed;
        const bool isExact = rules.reset.size() < PeriodCapacity;
        if (wasReset) ASSERT_TRUE(isNew) << "the quests of " << Moment::Format(today) << " were reset again";
        if (isExact) ASSERT_EQ(wasReset, isNew) << Moment::Format(today);
        rules.reset.insert(rules.inForce);

        int& cards = rules.cards[Moment::StartOfMonth(rules.inForce)];
        const bool isDue = !rules.paid.contains(rules.inForce) && cards < DailyReward::LongestMonth;
        if (IsClaimOffered()) {
            ASSERT_TRUE(isDue) << Moment::Format(rules.inForce) << " pays again";
            ASSERT_EQ(account->GetDailyRewardTodayIndex(), cards) << Moment::Format(rules.inForce);
        } else if (isExact) {
            ASSERT_FALSE(isDue) << Moment::Format(rules.inForce) << " does not pay";
        }
        if (IsClaimOffered() && step.claim) {
            account->ClaimDailyReward();
            rules.paid.insert(rules.inForce);
            ++cards;
        }
    }

    /// A new account.
    void Begin(double moment) {
        Settings::DeleteKey(MetaPlayerAccount::SaveKey);
        account = std::make_unique<MetaPlayerAccount>();
        account->Reset();
        rules = {};
        Time::SetCalendar(moment);
    }

    static constexpr size_t PeriodCapacity = 40;
    Rules rules;
};

TEST_F(SequenceTest, NoSequenceOfLaunchesAndClockMovesPaysADayTwiceOrTakesAMonthsCards) {
    std::mt19937 random(26);
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const double farAhead = Date("01/01/9966 00:00:00");
    for (int sequence = 0; sequence < (IsSanitized ? 400 : 2000) && !HasFatalFailure(); ++sequence) {
        double home = StartOfCalendar + between(-400, 400) * Day;
        Begin(home);
        Play({home});
        // Some long enough for the memory to fill.
        const int length = chance(0.15) ? between(50, 120) : between(1, 20);
        for (int step = 0; step < length && !HasFatalFailure(); ++step) {
            double moment = home;
            if (chance(0.05)) {
                // Far ahead, and back at the next step.
                moment = farAhead + between(0, 3650) * Day;
            } else {
                // Short trips leave gaps between the days had, so that the memory fills with runs.
                const int reach = chance(0.6) ? 3 : chance(0.6) ? 40 : 400;
                home += between(1, reach) * (chance(0.5) ? Day : -Day);
                moment = home;
            }
            moment = Moment::Midnight(moment) + between(0, Day - 1);
            SCOPED_TRACE(testing::Message() << "sequence " << sequence << ", step " << step);
            Play({moment, chance(0.7), chance(0.7)});
        }
    }
}

/// A launch of a player, on the right clock or not.
struct ClockLaunch {
    double moment;
    bool isRight;
};

/// From `first` to `last`, a player whose clock is right but now and then wrong for one to three launches: set back to
/// 1970 or 2000 or on to 2099, as a phone's clock may be after a flat battery, or one to three days ahead or behind.
std::vector<ClockLaunch> NowAndThenWrong(std::mt19937& random, double first, double last) {
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const std::array wrongYears{Date("01/01/1970 00:00:00"), Date("01/01/2000 00:00:00"), Date("01/01/2099 00:00:00")};
    std::vector<ClockLaunch> launches;
    int wrongLaunchesLeft = 0;
    double offset = 0;
    for (double day = first; day < last; day += Day) {
        std::vector<double> moments(chance(0.15) ? 0 : chance(0.8) ? 1 : 2);
        for (double& moment : moments) moment = day + between(0, Day - 1);
        std::ranges::sort(moments);
        for (const double real : moments) {
            if (wrongLaunchesLeft == 0 && chance(0.03)) {
                wrongLaunchesLeft = between(1, 3);
                offset = chance(0.5) ? wrongYears[between(0, 2)] - real : between(1, 3) * (chance(0.5) ? Day : -Day);
            }
            const bool isRight = wrongLaunchesLeft == 0;
            wrongLaunchesLeft -= isRight ? 0 : 1;
            launches.push_back({isRight ? real : real + offset, isRight});
        }
    }
    return launches;
}

/// A player right every day for one to three months from some day of 2026 or 2027, then wrong for `count` launches
/// `apart` days apart, the clock `offset` away from the right one, or at `wrongFrom` from the first of them as a clock
/// set back keeps going from where it was set, then right every day for a year.
std::vector<ClockLaunch> WrongForAWhile(std::mt19937& random, int count, int apart, double offset,
                                        std::optional<double> wrongFrom = {}) {
    const auto anyTime = [&] { return std::uniform_int_distribution(0, 86399)(random); };
    double day = Date("01/01/2026 00:00:00") + std::uniform_int_distribution(0, 700)(random) * Day;
    std::vector<ClockLaunch> launches;
    for (int right = std::uniform_int_distribution(30, 90)(random); right > 0; --right, day += Day) {
        launches.push_back({day + anyTime(), true});
    }
    if (wrongFrom) offset = *wrongFrom - day;
    for (int wrong = 0; wrong < count; ++wrong, day += apart * Day)
        launches.push_back({day + offset + anyTime(), false});
    for (int right = 0; right < 365; ++right, day += Day) launches.push_back({day + anyTime(), true});
    return launches;
}

/// Players whose clock is right but now and then wrong. Each launch is checked: no day that the right clock shows is
/// lost, unless a wrong clock had it, or had the days nearest it on both sides (forgetting may count as had the days
/// between them); each month pays its cards in order; and no day pays twice.
TEST_F(SequenceTest, TwentyYearsOfAClockNowAndThenWrongLoseNoDayOfTheRightClock) {
    std::mt19937 random(31);
    struct Profile {
        std::string what;
        std::vector<ClockLaunch> launches;
    };
    // Twenty years and four players of each kind, six years and one of each under the sanitizers.
    std::vector<Profile> profiles{
        {"twenty years", NowAndThenWrong(random, Date("01/01/2026 00:00:00"),
                                         Date(IsSanitized ? "01/01/2032 00:00:00" : "01/01/2046 00:00:00"))}};
    for (int seed = 0; seed < (IsSanitized ? 1 : 4); ++seed) {
        profiles.push_back({"a year ahead every other day for 40 to 80 launches, then right for a year",
                            WrongForAWhile(random, std::uniform_int_distribution(40, 80)(random), 2, 365 * Day)});
        profiles.push_back(
            {"set back to 1970 for 40 launches, then right for a year",
             WrongForAWhile(random, 40, std::uniform_int_distribution(1, 2)(random), 0, Date("01/01/1970 00:00:00"))});
    }
    for (const Profile& profile : profiles) {
        Begin(profile.launches.front().moment);
        std::set<double> lostDays, repaidDays, monthsOutOfOrder;
        /// The days had on a wrong clock, false, and those paid on the right one, true.
        std::map<double, bool> rightClock;
        for (const auto& [moment, isRight] : profile.launches) {
            Launch(moment);
            const double today = Moment::Midnight(moment);
            const double month = Moment::StartOfMonth(moment);
            if (!isRight) rightClock.emplace(today, false);
            int& cards = rules.cards[month];
            const bool isDue = !rules.paid.contains(today) && cards < DailyReward::LongestMonth;
            if (!IsClaimOffered()) {
                if (isRight && isDue) lostDays.insert(today);
                continue;
            }
            if (!isDue) repaidDays.insert(today);
            if (account->GetDailyRewardTodayIndex() != cards) monthsOutOfOrder.insert(month);
            if (std::bernoulli_distribution(0.9)(random)) {
                account->ClaimDailyReward();
                rules.paid.insert(today);
                if (isRight) rightClock[today] = true;
                ++cards;
            }
        }
        std::erase_if(lostDays, [&](double day) {
            if (const auto had = rightClock.find(day); had != rightClock.end()) return !had->second;
            const auto after = rightClock.upper_bound(day);
            return after != rightClock.begin() && after != rightClock.end() && !after->second &&
                   !std::prev(after)->second;
        });
        std::set<double> monthsShort;
        for (const double day : lostDays) monthsShort.insert(Moment::StartOfMonth(day));
        const auto first3 = [](const std::set<double>& moments) {
            std::string text;
            for (const double moment : moments | std::views::take(3)) {
                text += " " + Moment::Format(moment).substr(0, 10);
            }
            return text;
        };
        EXPECT_TRUE(lostDays.empty() && repaidDays.empty() && monthsOutOfOrder.empty())
            << profile.what << ", from " << Moment::Format(profile.launches.front().moment) << ":\n"
            << lostDays.size() << " days of the right clock lost, in " << monthsShort.size()
            << " months:" << first3(lostDays) << "\n"
            << repaidDays.size() << " days paid twice:" << first3(repaidDays) << "\n"
            << monthsOutOfOrder.size() << " months that paid a card out of order:" << first3(monthsOutOfOrder);
    }
}

/// The trials that found the faults, each with the number of cards that each month pays.
TEST_F(SequenceTest, TripsOfTheClockFoundInTrialsPayEachMonthItsOwnCards) {
    /// Every day, or every `apart` days, from the first.
    const auto days = [](const char* first, int count, bool claim = true, int apart = 1) {
        std::vector<Step> steps;
        for (int day = 0; day < count; ++day) steps.push_back({Date(first) + day * apart * Day + 43200, true, claim});
        return steps;
    };
    const auto join = [](std::initializer_list<std::vector<Step>> parts) {
        std::vector<Step> steps;
        for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
        return steps;
    };
    struct Case {
        const char* trial;
        std::vector<Step> steps;
        std::map<std::string, int> cards;
    };
    // Forty months, two apart, so that each is a run, with a card claimed in each.
    std::vector<Step> fortyMonths;
    std::map<std::string, int> fortyCards;
    for (int month = 0; month < 80; month += 2) {
        fortyMonths.push_back({Date(fmt::format("{:02}/01/{} 12:00:00", month % 12 + 1, 2026 + month / 12))});
        fortyCards[fmt::format("{:02}/{}", month % 12 + 1, 2026 + month / 12)] = 1;
    }
    const auto with = [](std::map<std::string, int> cards, std::map<std::string, int> more) {
        cards.merge(more);
        return cards;
    };
    std::vector<Step> tripsTo2040;
    for (int trip = 0; trip < 42; ++trip) {
        tripsTo2040.push_back(
            {Date(fmt::format("{:02}/01/{} 12:00:00", trip * 2 % 12 + 1, 2040 + trip / 6)), true, false});
    }
    const auto march = join({days("03/04/2026 00:00:00", 1), days("03/06/2026 00:00:00", 1),
                             days("03/04/2026 00:00:00", 1), days("03/05/2026 00:00:00", 2)});
    for (const Case& c : {
             Case{"a day older than those remembered",
                  join({days("03/01/2026 00:00:00", 41), days("01/01/2026 00:00:00", 3), days("01/02/2026 00:00:00", 2),
                        days("01/02/2026 00:00:00", 2)}),
                  {{"01/2026", 3}, {"03/2026", 31}, {"04/2026", 10}}},
             Case{"the remembered days after today",
                  join({days("04/04/2026 00:00:00", 40), march}),
                  {{"03/2026", 3}, {"04/2026", 27}, {"05/2026", 13}}},
             Case{"forty days of the year 9966, none claimed",
                  join({days("06/01/9966 00:00:00", 40, false), march}),
                  {{"03/2026", 3}}},
             // The same with the memory full: days had apart are runs of their own.
             Case{"every other day, then older days",
                  join({days("03/01/2026 00:00:00", 45, true, 2), days("03/01/2026 00:00:00", 4),
                        days("02/27/2026 00:00:00", 4), days("02/27/2026 00:00:00", 4)}),
                  {{"02/2026", 2}, {"03/2026", 16}, {"04/2026", 15}, {"05/2026", 14}}},
             Case{"every other day ahead, then today",
                  join({days("04/04/2026 00:00:00", 45, true, 2), march, march}),
                  {{"03/2026", 3}, {"04/2026", 14}, {"05/2026", 15}, {"06/2026", 15}, {"07/2026", 1}}},
             // With the memory of months full, a day's trip into next month and back.
             Case{"forty months had, then February, and a day's trip to 1 March",
                  join({fortyMonths, days("02/01/2033 00:00:00", 28), days("03/01/2033 00:00:00", 1),
                        days("02/28/2033 00:00:00", 1), days("03/02/2033 00:00:00", 30)}),
                  with(fortyCards, {{"02/2033", 28}, {"03/2033", 31}})},
             Case{"trips to every other month from 2040, then one into April",
                  join({tripsTo2040, days("03/01/2026 00:00:00", 19), days("04/01/2026 00:00:00", 1),
                        days("03/20/2026 00:00:00", 42)}),
                  {{"03/2026", 31}, {"04/2026", 30}}},
             Case{"a trip into next month",
                  join({days("03/03/2026 00:00:00", 18), days("04/01/2026 00:00:00", 1),
                        days("03/21/2026 00:00:00", 42)}),
                  {{"03/2026", 29}, {"04/2026", 30}, {"05/2026", 1}}},
         }) {
        SCOPED_TRACE(c.trial);
        Begin(c.steps.front().moment);
        for (const Step& step : c.steps) ASSERT_NO_FATAL_FAILURE(Play(step));
        std::map<std::string, int> cards;
        for (const auto& [month, count] : rules.cards) {
            if (count > 0) cards[Moment::Format(month).substr(0, 2) + Moment::Format(month).substr(5, 5)] = count;
        }
        EXPECT_EQ(cards, c.cards);
    }
}

}  // namespace

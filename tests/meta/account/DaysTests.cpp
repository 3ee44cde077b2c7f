#include <random>

#include "engine/host/Settings.h"
#include "meta/account/Moment.h"
#include "tests/meta/account/AccountTest.h"

using namespace engine;
using namespace meta;

namespace {

constexpr double Day = 86400;

double Date(const char* text) {
    return Moment::Parse(text).value();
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

TEST_F(DaysTest, ARecordFromBeforeAndAMemoryThatCannotBeReadPayNoDayTwiceAndKeepTheMonthsCount) {
    int warnings = 0;
    for (const auto& [memory, unreadable] :
         {std::pair{"", 0},
          {R"(,"_dailyResetDays":"soon")", 1},
          {R"(,"_dailyResetDays":[null])", 1},
          {R"(,"_dailyResetDays":[[["03/01/2026 00:00:00"]]],"_monthlyRewardsClaimed":7)", 2}}) {
        SCOPED_TRACE(memory);
        Time::SetCalendar(StartOfCalendar);
        Settings::SetString(MetaPlayerAccount::SaveKey,
                            fmt::format(R"({{"_gold":5,"_dailyResetTime":"03/03/2026 00:00:00",)"
                                        R"("_monthlyResetTime":"04/01/2026 00:00:00","_dailyRewardClaimedTotal":1,)"
                                        R"("IsDailyRewardClaimed":true{}}})",
                                        memory));
        account = std::make_unique<MetaPlayerAccount>();
        account->Load();
        account->Repair();
        EXPECT_EQ(account->Gold(), 5) << "the account is kept";
        EXPECT_THAT(Settings::GetString(MetaPlayerAccount::SaveKey),
                    testing::HasSubstr(R"("_monthlyRewardsClaimed":)"));
        EXPECT_EQ(LoggedCount("cannot be read"), warnings += unreadable);
        // Today paid before the record was read.
        std::vector<double> paid;
        for (const double day : {1, 0, 1, 2}) {
            if (LaunchOnDay(day)) paid.push_back(day);
        }
        EXPECT_EQ(paid, (std::vector<double>{1, 2}));
        EXPECT_EQ(account->GetDailyRewardTodayIndex(), 2);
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
    for (int sequence = 0; sequence < 2000 && !HasFatalFailure(); ++sequence) {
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
                  {{"02/2026", 1}, {"03/2026", 16}, {"04/2026", 15}, {"05/2026", 14}}},
             Case{"every other day ahead, then today",
                  join({days("04/04/2026 00:00:00", 45, true, 2), march, march}),
                  {{"03/2026", 2}, {"04/2026", 14}, {"05/2026", 15}, {"06/2026", 15}, {"07/2026", 1}}},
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

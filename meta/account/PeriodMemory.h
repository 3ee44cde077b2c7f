#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace meta {

/// What the account remembers of the periods (days, or months) that it had, each with a number from 0 to full:
/// whether the day's reward was claimed, how many of the month's cards were. A period is named by its first moment.
/// Neighbouring periods with one number are kept as one run.
///
/// It stays bounded by joining two neighbouring runs: the periods between them, which it has to forget, then count as
/// had in full, so that they can never pay again. It joins a pair before the period in force while there is one, then
/// one after it; of those, the two with the shortest gap between them, the earliest of those as long. It never joins
/// the run that holds the period in force, nor the nearest run on either side of it. So:
/// - the period in force, and all that lies between it and the periods had around it, is never counted as had, so a
///   short trip of the clock beside it loses nothing;
/// - on a right clock every gap before the period in force is past, and costs nothing, while one after it is still to
///   come;
/// - on a clock far ahead, or set far back, for many launches, the right clock's days lie in the one long gap between
///   the wrong clock's periods and the right ones, which is joined last: the short gaps between the wrong clock's own
///   periods go first, and cost the right clock at most those days, when it comes to them.
/// Joining the earliest first instead would, once the wrong clock left more runs than the memory holds, join the right
/// clock's runs with the first of the wrong ones, and count all between as had; joining the shortest gap wherever it
/// lies would join trips ahead of a right clock, whose gaps are still to come, before the past ones.
class PeriodMemory {
public:
    struct Run {
        double First, Last;
        int Number;
    };

    /// `full` is the number of a period that it forgot; `start` gives the period that holds a moment. With a capacity
    /// of at least 5, two runs besides the three that it keeps can always be joined.
    PeriodMemory(std::size_t capacity, int full, double (*start)(double), double (*next)(double))
        : _capacity(capacity), _full(full), _start(start), _next(next) {}

    /// Nothing for a period that has not been had.
    std::optional<int> Find(double period) const;
    /// The period that holds a moment, brought into the years that a moment can name.
    double PeriodOf(double moment) const;
    void Remember(double period, int number, double inForce) { Remember(Run{period, period, number}, inForce); }
    /// Periods outside the years that a moment can name, and numbers outside 0 to full, are brought into them.
    void Remember(Run run, double inForce);
    /// Every period up to the one that holds this moment has been had in full.
    void HadAllUpTo(double moment, double inForce);
    /// Forgets this period and all later ones, as if they had never come.
    void ForgetFrom(double period);
    void Clear() { _runs.clear(); }

    int Full() const { return _full; }
    /// The last moment of the last period of the run.
    double End(const Run& run) const { return _next(run.Last) - 1; }
    /// In their order.
    std::vector<Run> Runs() const;

private:
    double Previous(double period) const { return _start(period - 1); }
    void Cut(double first, double last);
    void JoinAround(double period);
    bool JoinNearest(double inForce);

    std::size_t _capacity;
    int _full;
    double (*_start)(double);
    double (*_next)(double);
    /// By their first period.
    std::map<double, Run> _runs;
};

}  // namespace meta

#pragma once

#include <cstddef>
#include <map>
#include <optional>

namespace meta {

/// What the account remembers of the periods (days, or months) that it had, each with a number: whether the day's
/// reward was claimed, how many of the month's cards were. A period is named by its first moment. Neighbouring
/// periods with one number are kept as one run.
///
/// It stays bounded by joining the two runs that lie nearest each other: the periods between them, which it has to
/// forget, then count as had in full, so that they can never pay again. That loses the fewest periods, and only
/// between two that were had: a clock once far ahead, or far back, holds back no period beyond them. The period just
/// remembered is never forgotten, only ever counted as had in full.
class PeriodMemory {
public:
    struct Run {
        double First, Last;
        int Number;
    };

    /// `full` is the number of a period that it forgot; `start` gives the period that holds a moment.
    PeriodMemory(std::size_t capacity, int full, double (*start)(double), double (*next)(double))
        : _capacity(capacity), _full(full), _start(start), _next(next) {}

    /// Nothing for a period that has not been had.
    std::optional<int> Find(double period) const;
    void Remember(double period, int number) { Remember(Run{period, period, number}); }
    /// Periods outside the years that a moment can name are brought into them.
    void Remember(Run run);
    /// Every period up to this one has been had in full.
    void HadAllUpTo(double period);
    /// Forgets this period and all later ones, as if they had never come.
    void ForgetFrom(double period);
    void Clear() { _runs.clear(); }

    std::size_t Capacity() const { return _capacity; }
    int Full() const { return _full; }
    /// In their order.
    std::vector<Run> Runs() const;

private:
    double Previous(double period) const { return _start(period - 1); }
    void Cut(double first, double last);
    void JoinAround(double period);
    void JoinNearest();

    std::size_t _capacity;
    int _full;
    double (*_start)(double);
    double (*_next)(double);
    /// By their first period.
    std::map<double, Run> _runs;
};

}  // namespace meta

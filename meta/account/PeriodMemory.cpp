#include "meta/account/PeriodMemory.h"

#include <algorithm>
#include <iterator>

#include "meta/account/Moment.h"

namespace meta {

std::optional<int> PeriodMemory::Find(double period) const {
    auto run = _runs.upper_bound(period);
    if (run == _runs.begin()) return std::nullopt;
    --run;
    if (period > run->second.Last) return std::nullopt;
    return run->second.Number;
}

double PeriodMemory::PeriodOf(double moment) const {
    return _start(Moment::Clamped(moment));
}

void PeriodMemory::Remember(Run run, double inForce) {
    run.First = PeriodOf(run.First);
    run.Last = std::max(run.First, PeriodOf(run.Last));
    run.Number = std::clamp(run.Number, 0, _full);
    Cut(run.First, run.Last);
    _runs[run.First] = run;
    JoinAround(run.First);
    while (_runs.size() > _capacity) {
        if (!JoinNearest(PeriodOf(inForce))) break;
    }
}

void PeriodMemory::HadAllUpTo(double moment, double inForce) {
    Remember(Run{Moment::Earliest, moment, _full}, inForce);
}

void PeriodMemory::ForgetFrom(double period) {
    Cut(period, Moment::Latest);
}

std::vector<PeriodMemory::Run> PeriodMemory::Runs() const {
    std::vector<Run> runs;
    for (const auto& [first, run] : _runs) runs.push_back(run);
    return runs;
}

/// Leaves no run over any period from `first` to `last`.
void PeriodMemory::Cut(double first, double last) {
    auto run = _runs.upper_bound(last);
    std::vector<Run> kept;
    while (run != _runs.begin()) {
        const Run cut = std::prev(run)->second;
        if (cut.Last < first) break;
        run = _runs.erase(std::prev(run));
        if (cut.First < first) kept.push_back({cut.First, Previous(first), cut.Number});
        if (cut.Last > last) kept.push_back({_next(last), cut.Last, cut.Number});
    }
    for (const Run& piece : kept) _runs[piece.First] = piece;
}

void PeriodMemory::JoinAround(double period) {
    auto run = _runs.find(period);
    if (const auto after = std::next(run);
        after != _runs.end() && after->second.Number == run->second.Number && _next(run->second.Last) == after->first) {
        run->second.Last = after->second.Last;
        _runs.erase(after);
    }
    if (run == _runs.begin()) return;
    if (const auto before = std::prev(run);
        before->second.Number == run->second.Number && _next(before->second.Last) == run->first) {
        before->second.Last = run->second.Last;
        _runs.erase(run);
    }
}

/// Answers false when no two runs may be joined.
bool PeriodMemory::JoinNearest(double inForce) {
    // The runs kept, from `kept` up to `keptEnd`: the one that holds the period in force, and the nearest on either
    // side of it.
    auto kept = _runs.upper_bound(inForce);
    const auto keptEnd = kept == _runs.end() ? kept : std::next(kept);
    if (kept != _runs.begin() && std::prev(kept)->second.Last >= inForce) --kept;
    if (kept != _runs.begin()) --kept;
    const auto isKept = [&](std::map<double, Run>::iterator run) {
        for (auto k = kept; k != keptEnd; ++k) {
            if (k == run) return true;
        }
        return false;
    };
    // A pair before the period in force if there is one, and of those the one with the shortest gap between them, the
    // earliest of those as long.
    auto nearest = _runs.end();
    double shortest = 0;
    bool isNearestBefore = false;
    for (auto run = _runs.begin(); run != _runs.end() && std::next(run) != _runs.end(); ++run) {
        const auto after = std::next(run);
        if (isKept(run) || isKept(after)) continue;
        const double gap = after->first - _next(run->second.Last);
        const bool isBefore = after->first < inForce;
        if (nearest == _runs.end() || (isBefore && !isNearestBefore) ||
            (isBefore == isNearestBefore && gap < shortest)) {
            nearest = run;
            shortest = gap;
            isNearestBefore = isBefore;
        }
    }
    if (nearest == _runs.end()) return false;
    const auto after = std::next(nearest);
    nearest->second = {nearest->first, after->second.Last, _full};
    _runs.erase(after);
    JoinAround(nearest->first);
    return true;
}

}  // namespace meta

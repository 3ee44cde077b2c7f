#include "meta/account/PeriodMemory.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "meta/account/Moment.h"

namespace meta {

std::optional<int> PeriodMemory::Find(double period) const {
    auto run = _runs.upper_bound(period);
    if (run == _runs.begin()) return std::nullopt;
    --run;
    if (period > run->second.Last) return std::nullopt;
    return run->second.Number;
}

void PeriodMemory::Remember(Run run) {
    run.First = _start(Moment::Clamped(run.First));
    run.Last = std::max(run.First, _start(Moment::Clamped(run.Last)));
    Cut(run.First, run.Last);
    _runs[run.First] = run;
    JoinAround(run.First);
    while (_runs.size() > _capacity) JoinNearest();
}

void PeriodMemory::HadAllUpTo(double period) {
    Remember(Run{Moment::Earliest, period, _full});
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

/// Of two pairs as near, the earlier is joined: the further past is the least likely to come round again.
void PeriodMemory::JoinNearest() {
    auto nearest = _runs.begin();
    double shortest = Moment::Latest - Moment::Earliest;
    for (auto run = _runs.begin(); std::next(run) != _runs.end(); ++run) {
        if (const double gap = std::next(run)->first - run->second.Last; gap < shortest) {
            shortest = gap;
            nearest = run;
        }
    }
    const auto after = std::next(nearest);
    nearest->second = {nearest->first, after->second.Last, _full};
    _runs.erase(after);
    JoinAround(nearest->first);
}

}  // namespace meta

// An object of N members, as a record full of names that the game does not know: made member by member, written, read
// back and searched for every name. The names are ordinary, or found by trial to share the low bits of the library's
// string hash, as an owner editing the record could find them; neither kind should take longer than the other.
#include <benchmark/benchmark.h>

#include <bit>
#include <functional>
#include <map>

#include "engine/core/Value.h"

using namespace engine;

namespace {

std::vector<std::string> OrdinaryNames(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(fmt::format("unknown{}", i * 7919 % count));
    return names;
}

/// Names whose plain hashes agree in as many low bits as a table for `count` members uses.
std::vector<std::string> CollidingNames(int count) {
    const std::size_t mask = std::bit_ceil(static_cast<std::size_t>(count) * 2) - 1;
    std::vector<std::string> names;
    for (std::int64_t i = 0; names.size() < static_cast<std::size_t>(count); ++i) {
        std::string name = fmt::format("unknown{}", i);
        if ((std::hash<std::string_view>()(name) & mask) == 0) names.push_back(std::move(name));
    }
    return names;
}

void MakeWriteReadAndFind(benchmark::State& state, const std::vector<std::string>& names) {
    for ([[maybe_unused]] auto round : state) {
        Value made = Value::Object();
        for (std::size_t i = 0; i < names.size(); ++i) made[names[i]] = static_cast<int>(i);
        const Value read = Value::Parse(made.ToJson());
        for (const std::string& name : names) benchmark::DoNotOptimize(read.Find(name));
    }
    state.SetComplexityN(state.range(0));
}

void ObjectOfKeys(benchmark::State& state) {
    MakeWriteReadAndFind(state, OrdinaryNames(static_cast<int>(state.range(0))));
}

void ObjectOfCollidingKeys(benchmark::State& state) {
    // Finding the names takes seconds; each size is found once.
    static std::map<int, std::vector<std::string>> found;
    const int count = static_cast<int>(state.range(0));
    if (!found.contains(count)) found[count] = CollidingNames(count);
    MakeWriteReadAndFind(state, found[count]);
}

}  // namespace

BENCHMARK(ObjectOfKeys)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(ObjectOfCollidingKeys)->Arg(1000)->Arg(3000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

// An object of N members, as a record full of names that the game does not know: made member by member, written, read
// back and searched for every name.
#include <benchmark/benchmark.h>

#include "engine/core/Value.h"

using namespace engine;

namespace {

void ObjectOfKeys(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(fmt::format("unknown{}", i * 7919 % count));

    for ([[maybe_unused]] auto round : state) {
        Value made = Value::Object();
        for (int i = 0; i < count; ++i) made[names[static_cast<std::size_t>(i)]] = i;
        const Value read = Value::Parse(made.ToJson());
        for (const std::string& name : names) benchmark::DoNotOptimize(read.Find(name));
    }
    state.SetComplexityN(count);
}

}  // namespace

BENCHMARK(ObjectOfKeys)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

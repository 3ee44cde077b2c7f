#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/RegisterTypes.h"
#include "engine/host/Application.h"

/// Every benchmark runs inside one application, with the shipped content and a data folder that is thrown away.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const auto dataFolder = std::filesystem::temp_directory_path() / fmt::format("vorbex-bench-{}", getpid());
    app::RegisterTypes();
    engine::Application::Start({.DataFolder = dataFolder, .Seed = 1});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::Application::Stop();
    std::filesystem::remove_all(dataFolder);
}

/*
 * Command line tool that checks a content folder and, given an output folder, bakes and writes the
 * archives. Errors reach the exit code through a listener on the log, which counts them, so the
 * steps need not return a status.
 */
#include <CLI/CLI.hpp>

#include "app/RegisterTypes.h"
#include "engine/core/Log.h"
#include "tools/pack/Packer.h"

int main(int argc, char** argv) {
    std::string content = "content", out, cache;
    bool listUnused = false, isPart = false;
    CLI::App command("Checks the game's content and packs it.");
    command.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
    command.add_option("--out", out, "Where the packed content goes; without it, content is only checked");
    command.add_option("--cache", cache, "Where baked sounds and fonts are kept between runs");
    command.add_flag("--unused", listUnused, "List the registered types that no content uses");
    command.add_flag("--part", isPart,
                     "The content is a part, as in a test: what the game loads by name may be missing");
    CLI11_PARSE(command, argc, argv);

    int errors = 0;
    // Added before the Packer is made, since its constructor already logs errors about the folder.
    // Types other than Log and Warning count.
    engine::Log::Received().Add([&errors](const engine::LogMessage& message) {
        errors += message.Type != engine::LogType::Log && message.Type != engine::LogType::Warning;
    });
    try {
        app::RegisterTypes();
        pack::Packer packer(content, isPart ? pack::Packer::Scope::Part : pack::Packer::Scope::Game);
        packer.Check();
        if (listUnused) {
            for (const std::string& name : packer.UnusedTypes()) fmt::print("{}\n", name);
        }
        if (errors == 0 && !out.empty()) packer.Bake(cache);
        // The count is tested again because Bake logs its failures, and a failed bake must not be
        // written.
        if (errors == 0 && !out.empty()) packer.Write(out);
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
    }
    return errors == 0 ? 0 : 1;
}

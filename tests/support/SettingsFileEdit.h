#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

/// Runs SQL on settings.db as a tool outside the game would, so that a test can store what the game never writes. The
/// stored settings are closed meanwhile, and read again afterwards.
void EditSettingsFile(const std::filesystem::path& folder, const std::string& sql);
/// The first column of the first row that the query gives, as text; empty with no row. What the game has yet to
/// commit is committed first.
std::string AskSettingsFile(const std::filesystem::path& folder, const std::string& sql);

/// Another program that holds settings.db: a child process runs `take`, holds what it took for so many seconds, runs
/// `release`, and so on `times` over with `free` seconds between. Returns once it has first taken hold, with the
/// child's id to wait for. The child exits 0 only if every take and release went through.
pid_t HoldSettingsFile(const std::filesystem::path& folder, const std::string& take, double seconds,
                       const std::string& release = {}, int times = 1, double free = 0);

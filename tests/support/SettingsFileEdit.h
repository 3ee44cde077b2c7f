#pragma once

#include <filesystem>
#include <string>

/// Runs SQL on settings.db as a tool outside the game would, so that a test can store what the game never writes. The
/// stored settings are closed meanwhile, and read again afterwards.
void EditSettingsFile(const std::filesystem::path& folder, const std::string& sql);

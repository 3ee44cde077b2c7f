#pragma once

#include <map>
#include <string>
#include <vector>

namespace pack {

/// What the game loads by name and cannot go without, checked before anything else is read: the project settings,
/// which every other file builds on. False when one is not there, after its line.
bool CheckProjectSettings();

/// The services, each the template of a resource, and the scenes, numbered from 0 up. `resources` and `scenes` are the
/// claims of the files, by resource name and build index. A scene that is missing may be a file that is not usable,
/// which has had its line.
void CheckServicesAndScenes(const std::map<std::string, std::string>& resources, const std::vector<std::string>& scenes,
                            bool someFileIsUnusable);

}  // namespace pack

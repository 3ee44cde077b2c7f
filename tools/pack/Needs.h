#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/types/TypeInfo.h"

namespace pack {

/// What the game loads by name and cannot go without, as each registered type declares it (`TypeInfo::LoadedByName`):
/// the project settings and the services, in the order of registration, which puts the names of layers and tags first.
std::vector<const engine::TypeInfo*> LoadedByName();

/// The project settings, checked before anything else is read, since every other file builds on them. False when
/// one is not there, after its line: the rest, and every other file, are then not read.
bool CheckProjectSettings();

/// The services, each the template of a resource, and the scenes, numbered from 0 up. `resources` and `scenes` are the
/// claims of the files, by resource name and build index. A scene that is missing may be a file that is not usable,
/// which has had its line.
void CheckServicesAndScenes(const std::map<std::string, std::string>& resources, const std::vector<std::string>& scenes,
                            bool someFileIsUnusable);

}  // namespace pack

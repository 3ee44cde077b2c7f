#pragma once

#include "engine/assets/Archive.h"
#include "engine/assets/Document.h"
#include "tools/pack/FolderSource.h"

namespace pack {

/// Checks content by loading all of it as the game would, and writes the archives. Problems are logged errors.
class Packer {
public:
    explicit Packer(const std::filesystem::path& content);
    ~Packer();

    void Check();
    /// Runs the assets' `Bake` on every core. Results are kept in `cache`, unless that is empty.
    void Bake(const std::filesystem::path& cache);
    void Write(const std::filesystem::path& out);

    /// The registered types that no content uses.
    std::vector<std::string> UnusedTypes() const;

private:
    void Add(const std::string& id);
    /// One line for each fault that other files have from this one.
    static void ReportHeirs(const engine::Document& document);

    FolderSource _source;
    /// By bundle name; the resources have none.
    std::map<std::string, engine::Archive::Contents> _archives;
};

}  // namespace pack

#pragma once

#include "engine/assets/Archive.h"
#include "engine/assets/Document.h"
#include "tools/pack/FolderSource.h"

namespace pack {

/// Checks content by loading all of it as the game would, and writes the archives. Problems are logged errors.
///
/// A fault is told once, first, in the file where it is written (or as the file that is missing), and what it costs
/// other files is folded into one line that counts them; `Document` says how a file's faults are found to follow from
/// another's.
class Packer {
public:
    /// A part of the content, as a test writes, need not hold what the game loads by name.
    enum class Scope { Game, Part };
    explicit Packer(const std::filesystem::path& content, Scope scope = Scope::Game);
    ~Packer();

    /// Checks every file, or only those, with what they use. A check of some leaves out the shaders and the bundles.
    void Check(const std::vector<std::string>& only = {});
    /// Runs the assets' `Bake` on every core. Results are kept in `cache`, unless that is empty.
    void Bake(const std::filesystem::path& cache);
    void Write(const std::filesystem::path& out);

    FolderSource& Source() { return _source; }

    /// The registered types that no content uses.
    std::vector<std::string> UnusedTypes() const;

private:
    void Add(const std::string& id);
    /// The resource name and the scene number that a file gives itself.
    void Claim(const std::string& id, engine::Archive::Contents& resources);
    /// One line for each fault that other files have from this one, or that theirs follow from.
    static void ReportHeirs(const engine::Document& document);

    FolderSource _source;
    Scope _scope;
    /// By bundle name; the resources have none.
    std::map<std::string, engine::Archive::Contents> _archives;
};

}  // namespace pack

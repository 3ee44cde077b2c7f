#pragma once

#include <filesystem>
#include <map>

#include "engine/assets/ContentSource.h"

struct zip;

namespace engine {

/// Packed content: a zip file with "<id>.json" and "<id>.data" for each file, and an "index" of them.
///
/// The installed game knows exactly what it packed: the index holds a digest of every entry and the name of its
/// archive, and the zip's comment holds the digest of the index. An entry is read only when it is as it was packed,
/// whatever it would parse as, so damage is found where it is, never inferred from what fails later.
///
/// An index is read only as a packer writes it, since one whose digest was made again may come from anywhere: every
/// entry of the zip has a digest of 16 lower-case hexadecimal digits, every id has one for its text, every id, name and
/// scene is steps of printable text between single slashes with no "." or "..", and the name of the archive is the
/// file's. Anything else, and anything that fails to open or read, is `Damaged`, which names the archive, and tells the
/// player to install the game again.
class Archive : public ContentSource {
public:
    /// The archive, or an entry, is not as it was packed, or cannot be read at all.
    struct Damaged : std::runtime_error {
        using runtime_error::runtime_error;
        /// What the player is told: the damage, and the remedy.
        std::string ForThePlayer() const { return std::string(what()) + "; please install the game again"; }
    };

    /// What goes into an archive.
    struct Contents {
        struct File {
            std::string Json;
            std::optional<std::string> Data;
        };
        std::map<std::string, File> Files;
        /// Second names for ids: resource paths, or a bundle's asset names.
        std::map<std::string, std::string> Names;
        std::vector<std::string> SceneIds;
    };

    /// Every entry gets the same time, `SOURCE_DATE_EPOCH` when it is set, so the same contents give the same bytes.
    static void Write(const std::filesystem::path& file, const Contents& contents);

    /// Throws `Damaged` when the file is missing, is not an archive, or its index is not as it was packed.
    explicit Archive(const std::filesystem::path& file);

    bool Has(std::string_view id) const override;
    std::vector<std::string> Ids() const override { return _ids; }
    Value ReadText(const std::string& id) const override;
    std::optional<std::string> ReadData(const std::string& id) const override;
    std::string FindAlias(std::string_view name) const override;
    bool NeedsValidation() const override { return false; }

    const std::filesystem::path& File() const { return _file; }
    const std::map<std::string, std::string, std::less<>>& Names() const { return _names; }
    const std::vector<std::string>& SceneIds() const { return _sceneIds; }
    /// Reads every entry, and throws at the first that is damaged.
    void Verify() const;
    /// Damage in this archive, worded as all of it is.
    Damaged Damage(std::string_view what) const;

private:
    void ReadIndex(const Value& index);
    /// Only what was packed is read: an entry that the index does not list is absent.
    std::optional<std::string> ReadEntry(const std::string& name) const;
    /// Null when the zip has no such entry.
    std::optional<std::string> ReadBytes(const std::string& name) const;
    [[noreturn]] void ThrowDamaged(std::string_view what) const;

    std::filesystem::path _file;
    std::unique_ptr<zip, void (*)(zip*)> _zip;
    /// Sorted.
    std::vector<std::string> _ids;
    std::map<std::string, std::string, std::less<>> _names;
    std::vector<std::string> _sceneIds;
    std::map<std::string, std::uint64_t, std::less<>> _digests;
};

}  // namespace engine

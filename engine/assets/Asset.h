#pragma once

#include <string>

#include "engine/types/Type.h"

namespace engine {

struct Document;

/// Shared data that belongs to no node: an effect, a material, a sound.
///
/// In content it is a file with a "type" member and its fields, or an object written in place of a reference. Those
/// live as long as their file is loaded. One made at run time is owned by its maker, through a `unique_ptr`.
class Asset : public Object {
public:
    static void Describe(Type<Asset>&) {}

    /// The "name" member, or else the file's name without folder and ending.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The id of its file; empty when it is written in place or made at run time.
    std::string ContentId() const;

    /// Runs once the fields are read, and those of everything they refer to. Packing loads every asset, so heavy work
    /// waits for the first use.
    virtual void OnLoaded() {}
    /// Checks the rules that a single field cannot state. Runs when content is packed, not in the game.
    virtual void Validate(Reader&) const {}

    /// The bytes of an imported file (`Type::ImportsFiles`), or what `Bake` made. Read anew at each call.
    /// Throws `Archive::Damaged` when they are damaged, which ends the game with the frame unless the asset is
    /// optional.
    std::string Data() const;
    /// Whether the game can go on without the bytes, such as a sound: damage to them is then the caller's to report.
    virtual bool IsOptional() const { return false; }
    /// Above 0, the packer stores `Bake` with the asset, and keeps it until the asset's file or this number changes.
    virtual int BakeVersion() const { return 0; }
    /// Runs on a worker thread: it only reads fields, and reports failure by throwing.
    virtual std::string Bake() const { return {}; }

private:
    friend struct Document;

    std::string _name;
    /// Null unless the asset is a file of its own.
    const Document* _document = nullptr;
};

}  // namespace engine

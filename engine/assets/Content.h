#pragma once

#include <filesystem>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

class ContentSource;

/// The game's templates and assets, each loaded once, at first use, with all that it refers to.
///
/// An id is a file's path under content/ without its ending. A file with a "type" is an asset; any other is a template:
///
///     {
///       "base": "monsters/walker",          // Any object may extend a file, and states only what differs.
///       "active": false, "layer": "UI", "tag": "Destructible",
///       "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,
///       "Lantern": { "enabled": false, "_flareDuration": 1 },      // Capitalised members are components.
///       "BoxCollider#2": {},                // A second one of its kind.
///       "children": { "Glow": { ... }, "Shield": null }            // Null removes what the base had.
///     }
///
/// Objects merge with the base's member by member; lists replace. At the top of a file, "name" replaces the file's
/// name, "resource" gives a second id, "scene" a build index, and `"abstract": true` marks a file that is only a base,
/// so its references and required fields may be left open. These four are not inherited.
class Content {
public:
    /// Opens the packed content in that folder. Throws with the line for the player when it is missing or damaged.
    /// In the installed game, as opposed to one whose content is being made, a packed file that does not parse or
    /// validate is damage too, since it was checked when it was packed.
    static void Open(const std::filesystem::path& folder, bool isInstalled);
    /// Unloads everything.
    static void Close();

    /// An asset, a template's root node, or a component on that root. Null when there is no such thing.
    template <class T>
    static T* Find(std::string_view id) {
        return Select<T>(FindObject(id));
    }
    /// The same, for what the game cannot go without: when there is none, throws, and the game ends after this frame
    /// with a line that names the file.
    template <class T>
    static T& Load(std::string_view id) {
        T* found = Find<T>(id);
        if (!found) ThrowMissing(id, TypeName<T>());
        return *found;
    }
    /// The one that the type's `LoadedByName` names, such as a project setting.
    template <class T>
    static T& Load() {
        const NamedFile named = T::LoadedByName();
        return Load<T>(named.Id.empty() ? named.Resource : named.Id);
    }
    /// `Load` for a type known by its description, as the packer checks what each type's `LoadedByName` names.
    static Object& Load(std::string_view id, const TypeInfo& type);
    /// The object itself, or the component of that kind on it when it is a node.
    template <class T>
    static T* Select(Object* object) {
        if (T* found = dynamic_cast<T*>(object)) return found;
        const Node* node = dynamic_cast<Node*>(object);
        return node ? node->GetComponent<T>() : nullptr;
    }

    /// Empty until a file that the game cannot go on without is found damaged (its bytes are not as they were
    /// packed or, in the installed game, its packed text does not parse or validate), or until `EndGame` is given a
    /// line; then what to tell the player, and the host ends the game with it once the frame is done. Damaged sounds
    /// are left out instead (`Asset::IsOptional`).
    static const std::string& Damage();
    /// Ends the game once this frame is done, with that line, unless another was given first; from now on other
    /// warnings and errors reach the log files only. For content that the game cannot go on without.
    static void EndGame(std::string line);

    /// Every id that can be loaded now and starts with `prefix`, sorted.
    static std::vector<std::string> List(std::string_view prefix = {});
    /// A file's text with its bases merged in. Null when there is no such file.
    static const Value* Text(std::string_view id);

    /// Adds a file from memory, which hides a packed one that is not loaded yet. It is validated when it loads.
    static void Define(std::string id, std::string_view json, std::string data = {});

    /// Gives templates a new lower-case member, such as "model". `expand` turns its value into the text of a node,
    /// which acts as the base of the node that carries the member.
    using Shorthand = Value (*)(const Value& value, Reader& reader);
    static void AddShorthand(std::string name, Shorthand expand);
    /// Like a shorthand, but written out where it stands, so that it overrides what the node inherits.
    /// `expand` reports a fault by throwing a `ValueError`.
    using Abbreviation = Value (*)(const Value& value);
    static void AddAbbreviation(std::string name, Abbreviation expand);

    /// For bundles, scenes and the packer.
    static void Mount(ContentSource& source);
    /// Destroys whatever was loaded from the source.
    static void Unmount(ContentSource& source);
    /// Destroys what was loaded from these files, which are read again when next asked for. Nothing else that is
    /// loaded may use them.
    static void Forget(const std::vector<std::string>& ids);
    static Object* FindObject(std::string_view id);
    /// The ids of the scenes by build index.
    static const std::vector<std::string>& SceneIds();

private:
    [[noreturn]] static void ThrowMissing(std::string_view id, std::string_view type);
    static void Build(Document& document);
};

}  // namespace engine

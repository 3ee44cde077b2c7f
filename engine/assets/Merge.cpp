/*
 * Resolves inheritance between content files in their text, before a node or asset is made from
 * it. `Extend` walks the new text beside what it inherits, member by member; where it meets a
 * "base", it swaps the inherited part for that file's merged text, taken from `ReadBase`. The role
 * passed down tells which objects are nodes, since abbreviations are written out on those alone.
 */
#include "engine/assets/Content.h"
#include "engine/assets/Document.h"

namespace engine {

namespace {

/// What an object in a file stands for. Only nodes have abbreviations.
enum class Role { Node, Children, Other };

// Looked up while text is merged, so one added later does not change a file that is merged
// already.
std::map<std::string, Content::Abbreviation, std::less<>> abbreviations;

// A type stated on one side only does not prevent a merge, so an override may leave it out.
bool CanMerge(const Value& base, const Value& changes) {
    if (!base.IsObject() || !changes.IsObject()) return false;
    const Value &baseType = base.Get("type"), &type = changes.Get("type");
    return !baseType.IsString() || !type.IsString() || baseType.AsString() == type.AsString();
}

Value ReadBase(const Value& name, const std::string& place, std::set<std::string>* bases) {
    const std::string at = place + "base: ";
    if (!name.IsString()) throw ValueError(at + "expected the path of a content file");
    const Document* base = Document::Need(name.AsString(), {}, place + "base");
    if (!base) throw ValueError(at + "there is no file " + name.ToJson() + Suggest(name.AsString(), Content::List()));
    if (bases) bases->insert(base->Id);
    // Still merging means that the chain of bases has led back to a file whose own text is
    // unfinished.
    if (base->IsMerging) {
        throw ValueError(at + name.ToJson() + " extends or contains itself; move what is shared into a third file");
    }
    // Its own complaint has been logged already.
    if (!base->Text.IsObject()) throw ValueError(at + name.ToJson() + " could not be read; mend it first");
    // A copy, so that the base's own document keeps the members erased here.
    Value text = base->Text;
    for (const char* own : {"name", "resource", "scene", "abstract"}) text.Erase(own);
    return text;
}

Value WriteOut(Content::Abbreviation expand, const Value& value, const std::string& place) {
    try {
        return expand(value);
    } catch (const ValueError& error) {
        throw ValueError(place + ": " + error.what());
    }
}

/// An object that names a base of its own starts afresh from that; any other adds to what it inherits.
Value Extend(Value inherited, const Value& text, const std::string& place, std::set<std::string>* bases,
             Role role = Role::Other) {
    if (text.IsList()) {
        // Items inherit nothing, as the list replaces the old one whole: [1, 2] over [3, 4, 5]
        // gives [1, 2].
        Value::List items;
        for (const Value& item : text.AsList()) {
            items.push_back(item.IsObject() || item.IsList()
                                ? Extend({}, item, place + std::to_string(items.size()) + ".", bases)
                                : item);
        }
        return items;
    }
    // Null returns here too and stays in the result, where it hides the inherited member.
    if (!text.IsObject()) return text;

    if (const Value* base = text.Find("base")) {
        inherited = ReadBase(*base, place, bases);
        // A shorthand may want to name a template that is written in place after its base.
        if (role == Role::Other && !inherited.Find("type")) inherited["origin"] = *base;
    } else if (!CanMerge(inherited, text)) {
        inherited = Value::Object();
    }
    if (role == Role::Node && (text.Find("type") || inherited.Find("type"))) role = Role::Other;
    const auto isAbbreviation = [&](const std::string& name) {
        return role == Role::Node && abbreviations.contains(name);
    };
    // Abbreviations go first, so that a member written beside one overrides what it expands to,
    // wherever it stands.
    for (const auto& [name, member] : text.AsObject()) {
        if (!isAbbreviation(name)) continue;
        inherited = Extend(std::move(inherited), WriteOut(abbreviations.at(name), member, place + name), place, bases);
    }
    for (const auto& [name, member] : text.AsObject()) {
        if (name == "base" || isAbbreviation(name)) continue;
        const bool isChildren = role == Role::Node && name == "children";
        Value& slot = inherited[name];
        // Over an inherited {"enabled": true, "_flareDuration": 2}, the text {"enabled": false}
        // changes the first and keeps the 2.
        slot = Extend(std::move(slot), member, place + name + ".", bases,
                      isChildren               ? Role::Children
                      : role == Role::Children ? Role::Node
                                               : Role::Other);
    }
    return inherited;
}

}  // namespace

void Content::AddAbbreviation(std::string name, Abbreviation expand) {
    abbreviations[std::move(name)] = expand;
}

Value MergeBases(const Value& text, std::set<std::string>* bases) {
    return Extend({}, text, "", bases, Role::Node);
}

// Starts in the plain role, so abbreviations stay as they are at every depth.
Value Merge(Value base, const Value& changes) {
    return Extend(std::move(base), changes, "", nullptr);
}

}  // namespace engine

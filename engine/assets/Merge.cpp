#include "engine/assets/Content.h"
#include "engine/assets/Document.h"

namespace engine {

namespace {

bool CanMerge(const Value& base, const Value& changes) {
    if (!base.IsObject() || !changes.IsObject()) return false;
    const Value &baseType = base.Get("type"), &type = changes.Get("type");
    return !baseType.IsString() || !type.IsString() || baseType.AsString() == type.AsString();
}

Value ReadBase(const Value& name, const std::string& place) {
    const std::string at = place + "base: ";
    if (!name.IsString()) throw ValueError(at + "expected the path of a content file");
    const Document* base = Document::Find(name.AsString());
    if (!base) throw ValueError(at + "there is no file " + name.ToJson() + Suggest(name.AsString(), Content::List()));
    if (base->IsMerging) {
        throw ValueError(at + name.ToJson() + " extends or contains itself; move what is shared into a third file");
    }
    Value text = base->Text;
    for (const char* own : {"name", "resource", "scene", "abstract"}) text.Erase(own);
    return text;
}

/// An object that names a base of its own starts afresh from that; any other adds to what it inherits.
Value Extend(Value inherited, const Value& text, const std::string& place) {
    if (text.IsList()) {
        Value::List items;
        for (const Value& item : text.AsList()) {
            items.push_back(
                item.IsObject() || item.IsList() ? Extend({}, item, place + std::to_string(items.size()) + ".") : item);
        }
        return items;
    }
    if (!text.IsObject()) return text;

    if (const Value* base = text.Find("base")) {
        inherited = ReadBase(*base, place);
    } else if (!CanMerge(inherited, text)) {
        inherited = Value::Object();
    }
    for (const auto& [name, member] : text.AsObject()) {
        if (name == "base") continue;
        Value& slot = inherited[name];
        slot = Extend(std::move(slot), member, place + name + ".");
    }
    return inherited;
}

}  // namespace

Value MergeBases(const Value& text) {
    return Extend({}, text, "");
}

Value Merge(Value base, const Value& changes) {
    return Extend(std::move(base), changes, "");
}

}  // namespace engine

/*
 * Turns a reference in content into the object it means. `Resolve` sorts the forms: an object
 * becomes an inline asset, a path that starts with "." or "@" is searched from the reader's node,
 * and other text goes to the document as a content file, perhaps with a node inside. What is found
 * must pass `Accepts`, or be a node with a component that does. A failed search for a node throws
 * `ValueError`, except in an abstract file, where it gives null.
 */
#include <cstdlib>

#include "engine/assets/Content.h"
#include "engine/assets/Document.h"
#include "engine/types/Reader.h"

namespace engine {

namespace {

/// Cuts the text at the separator and answers what followed it.
std::string SplitOff(std::string& text, char separator) {
    // Only the first separator counts: "monsters/ant:Model/Head" cut at ':' leaves "monsters/ant"
    // and answers "Model/Head". Text without one stays whole.
    const std::size_t at = text.find(separator);
    if (at == text.npos) return "";
    std::string rest = text.substr(at + 1);
    text.resize(at);
    return rest;
}

/// Cheaper than the text, since assets in place hold others in place.
std::size_t HashOf(const Value& value) {
    // Different values may share a hash, so `ReadInlineAsset` still compares the texts.
    std::size_t hash = value.IsString()   ? std::hash<std::string>()(value.AsString())
                       : value.IsNumber() ? std::hash<double>()(value.AsDouble())
                       : value.IsBool()   ? std::hash<bool>()(value.AsBool())
                                          : 0;
    // Multiplying first makes the order count: items hashing to 1 and 2 give 33, the other way
    // round 63.
    const auto add = [&](std::size_t more) { hash = hash * 31 + more; };
    if (value.IsList()) {
        for (const Value& item : value.AsList()) add(HashOf(item));
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject()) add(std::hash<std::string>()(name) ^ HashOf(member));
    }
    return hash;
}

void CollectNames(const Node& node, std::vector<std::string>& names) {
    names.push_back(node.Name());
    for (const Node* child : node.Children()) CollectNames(*child, names);
}

/// Goes level by level, so a child wins over a grandchild. Two at the same depth cannot be told apart.
Node* FindNearestBelow(const Node& top, const std::string& name) {
    for (std::vector<Node*> level = top.Children(); !level.empty();) {
        std::vector<Node*> next;
        Node* found = nullptr;
        // The whole level is walked even after a match, since a second match must be caught.
        for (Node* node : level) {
            next.insert(next.end(), node->Children().begin(), node->Children().end());
            if (node->Name() != name) continue;
            if (found) {
                throw ValueError("\"@" + name + "\" could be " + found->Path() + " or " + node->Path() +
                                 "; start from a parent, as in \"@" + found->Parent()->Name() + "/" + name + "\"");
            }
            found = node;
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

Node* FindNearest(Node& start, const std::string& name) {
    for (Node* top = &start; top; top = top->Parent()) {
        // Each step up searches everything below the parent, so the start node itself can match as
        // a child of its parent.
        if (Node* found = FindNearestBelow(*top, name)) return found;
    }
    // The root is below no node, so the loop above cannot meet it.
    return start.Root().Name() == name ? &start.Root() : nullptr;
}

}  // namespace

Object* Reader::Resolve(const Value& value, const Wanted& wanted) {
    if (value.IsNull()) return nullptr;
    if (value.IsObject()) return ReadInlineAsset(value, wanted);

    std::string path = value.AsString();
    // "#2" leaves 1 to skip. Without a number `atoi` gives 0 and this becomes -1, which skips
    // none, just as "#1" does.
    int skipped = std::atoi(SplitOff(path, '#').c_str()) - 1;
    Object* target = nullptr;
    const bool isLocal = path.starts_with('.') || path.starts_with('@');
    if (isLocal) {
        if (!_node) throw ValueError("an asset has no nodes; name a content file instead of " + value.ToJson());
        target = FindNode(*_node, path);
    } else {
        const std::string inner = SplitOff(path, ':');
        target = _document.Follow(path, wanted.Name, _place);
        if (Node* root = dynamic_cast<Node*>(target); root && !inner.empty()) target = FindNode(*root, inner);
    }
    if (!target || wanted.Accepts(*target)) return target;

    if (const Node* node = dynamic_cast<Node*>(target)) {
        for (Component* component : node->Components()) {
            // The count drops only on components that fit, so with 1 to skip the second fitting
            // one is returned.
            if (wanted.Accepts(*component) && skipped-- <= 0) return component;
        }
    }
    if (isLocal && _document.IsAbstract()) return nullptr;
    throw ValueError(value.ToJson() + " neither is nor carries a " + std::string(wanted.Name) + "; name one that does");
}

Node* Reader::FindNode(Node& start, std::string_view path) {
    Node* found = nullptr;
    if (path.starts_with('@')) {
        std::string name(path.substr(1));
        const std::string rest = SplitOff(name, '/');
        found = FindNearest(start, name);
        if (found) found = found->Find(rest);
    } else {
        found = start.Find(path);
    }
    if (found || _document.IsAbstract()) return found;

    std::vector<std::string> names;
    CollectNames(start.Root(), names);
    // Only the last step is compared with the names, so "@Footer/Labl" looks for something like
    // "Labl". A path with neither sign is compared whole, as `npos + 1` wraps to 0.
    throw ValueError("there is no node \"" + std::string(path) + "\"" +
                     Suggest(path.substr(path.find_last_of("@/") + 1), names));
}

Object* Reader::ReadInlineAsset(const Value& value, const Wanted& wanted) {
    if (!wanted.InlineType) throw ValueError("expected the path of a " + std::string(wanted.Name) + ", not an object");
    // An asset is shared by every copy of a template, so it must not point at the template's nodes.
    Reader reader(_document, _place, nullptr);
    const TypeInfo& fallback = wanted.InlineType();
    // With a "type", other kinds of asset get through here too, and a wrong one is refused by
    // `Accepts` below. Without one, the wanted type is the default.
    const TypeInfo* type = reader.ReadType(value, value.Find("type") ? TypeOf<Asset>() : fallback);
    if (!type) return nullptr;
    // The same text written out twice, as a shorthand does, is one asset, and has its complaints once.
    std::vector<Document::InlineAsset>& alike = _document.InlineAssets[HashOf(value)];
    const auto same = std::ranges::find_if(alike, [&](const Document::InlineAsset& made) {
        // The type must match too, since the same text without a "type" can mean a different asset
        // in another field.
        return made.Type == type && made.Text.ToJson() == value.ToJson();
    });
    Asset* asset = same != alike.end() ? same->Made : &_document.AddAsset(*type, value, reader);
    if (same == alike.end()) alike.push_back({type, value, asset});
    if (asset && !wanted.Accepts(*asset)) throw ValueError(type->Name + " is no kind of " + fallback.Name);
    return asset;
}

}  // namespace engine

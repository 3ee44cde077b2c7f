/*
 * Makes a node tree from merged text in two passes. `BuildNode` first walks the text, writes out
 * shorthands, sets each node's own members and attaches its components, whose fields are only
 * queued. Once the whole tree stands, `ReadFields` goes through that queue in the order of
 * attachment. A `ValueError` from one member is reported at its place, and the remaining members
 * are still read.
 */
#include "engine/assets/TemplateBuilder.h"

#include <algorithm>

#include "engine/scene/Layers.h"

namespace engine {

namespace {

template <class T>
T Read(const Value& value, Reader& reader) {
    T result{};
    ReadValue(result, value, reader);
    return result;
}

bool IsFileMember(std::string_view name) {
    return name == "resource" || name == "scene" || name == "abstract";
}

/// Answers the text with its first shorthand written out, or nothing when it has none.
std::optional<Value> ExpandShorthand(const Value& text, Document& document, Reader& reader) {
    for (const auto& [name, member] : text.AsObject()) {
        const auto shorthand = TemplateBuilder::Shorthands().find(name);
        // A null shorthand is passed over, so an heir can cancel one that its base set.
        if (shorthand == TemplateBuilder::Shorthands().end() || member.IsNull()) continue;
        Value rest = text;
        rest.Erase(name);
        const Reader::Place place(reader, name);
        try {
            std::set<std::string> bases;
            // What the node states itself goes on top: if the shorthand yields a "scale" of 1 and
            // the node says 2, the result is 2.
            Value expanded = Merge(MergeBases(shorthand->second(member, reader), &bases), rest);
            // Comes before the next line, since `merge` moves ids out of `bases`.
            document.BuildBases(bases);
            document.Bases.merge(bases);
            return expanded;
        } catch (const ValueError& error) {
            reader.Error(error.what());
            // Without the failed member, so that the caller's loop goes on instead of meeting it
            // again.
            return rest;
        }
    }
    return {};
}

}  // namespace

std::map<std::string, Content::Shorthand, std::less<>>& TemplateBuilder::Shorthands() {
    static std::map<std::string, Content::Shorthand, std::less<>> shorthands;
    return shorthands;
}

void TemplateBuilder::Build(Document& document) {
    TemplateBuilder builder(document);
    builder.BuildNode(document.Name(), document.Text, nullptr, "");
    // `ReadFields` adds nothing to `_pending`, so the references held by this loop stay valid.
    for (const Pending& pending : builder._pending) builder.ReadFields(pending);
}

// `path` joins keys, not "name" members: "Spark" under "Glow" is at "Glow/Spark", whatever its
// "name" says. It is empty for the root.
void TemplateBuilder::BuildNode(const std::string& name, const Value& text, Node* parent, const std::string& path) {
    // Siblings cannot share a key, but they can share a "name".
    Node& node = *new Node(text.Get("name").IsString() ? text.Get("name").AsString() : name, parent, nullptr);
    // Set before any member is read, so that the document has its root even when the text turns
    // out faulty.
    if (!parent) _document.Root = node;
    Reader reader(_document, path, &node);
    if (!text.IsObject()) return reader.Error("a node is an object: { ... }");

    std::optional<Value> expanded;
    // Repeats until no shorthand is left, since an expansion may bring in another.
    while (std::optional<Value> next = ExpandShorthand(expanded ? *expanded : text, _document, reader))
        expanded = std::move(next);

    for (const auto& [member, value] : (expanded ? *expanded : text).AsObject()) {
        // The file's own members are skipped at the root only; on a child they reach `ReadMember`
        // and are reported as unknown.
        if (value.IsNull() || member == "name" || member == "origin" || (!parent && IsFileMember(member))) continue;
        const Reader::Place place(reader, member);
        try {
            ReadMember(node, member, value, path, reader);
        } catch (const ValueError& error) {
            reader.Error(error.what());
        }
    }
}

void TemplateBuilder::ReadMember(Node& node, const std::string& name, const Value& value, const std::string& path,
                                 Reader& reader) {
    if (name[0] >= 'A' && name[0] <= 'Z') {
        AddComponent(node, name, value, path);
    } else if (name == "children") {
        for (const auto& [child, text] : value.AsObject()) {
            if (!text.IsNull()) BuildNode(child, text, &node, path.empty() ? child : path + "/" + child);
        }
    } else if (name == "active") {
        node._activeSelf = value.AsBool();
    } else if (name == "position") {
        node.SetLocalPosition(Read<Vec3>(value, reader));
    } else if (name == "rotation") {
        node.SetLocalRotation(Read<Quat>(value, reader));
    } else if (name == "scale") {
        node.SetLocalScale(Read<Vec3>(value, reader));
    } else if (name == "layer") {
        node._layer = Layers::Read(value, reader);
    } else if (name == "tag") {
        node._tag = value.AsString();
        if (!std::ranges::count(Layers::Tags(), node._tag)) {
            throw ValueError("there is no tag " + value.ToJson() + Suggest(node._tag, Layers::Tags()));
        }
    } else {
        std::vector<std::string> known{"base", "children", "active", "position", "rotation", "scale", "layer", "tag"};
        for (const auto& [shorthand, expand] : Shorthands()) known.push_back(shorthand);
        throw ValueError("a node has no such member" + Suggest(name, known));
    }
}

void TemplateBuilder::AddComponent(Node& node, const std::string& name, const Value& fields, const std::string& path) {
    // The part from '#' on only keeps keys apart: "BoxCollider#2" gives "BoxCollider". Without a
    // '#', the whole name is taken.
    const std::string typeName = name.substr(0, name.find('#'));
    const TypeInfo* type = Types::Find(typeName);
    if (!type) {
        std::vector<std::string> known;
        for (const TypeInfo* candidate : Types::All()) known.push_back(candidate->Name);
        throw ValueError("there is no such type" + Suggest(typeName, known));
    }
    // The fields are copied because "enabled" may be erased from them below. The place keeps the
    // full name, as in "Glow.BoxCollider#2".
    Pending pending{nullptr, Value::Object(fields.AsObject()), path.empty() ? name : path + "." + name};
    try {
        pending.Target = &node.Attach(*type);
    } catch (const std::logic_error& error) {
        // `BuildNode` catches `ValueError`, so a refusal by `Attach` has to become one to be
        // reported at its place.
        throw ValueError(error.what());
    }
    if (fields.Get("enabled").IsBool()) {
        pending.Target->SetEnabled(fields.Get("enabled").AsBool());
        pending.Fields.Erase("enabled");
    }
    _pending.push_back(std::move(pending));
}

void TemplateBuilder::ReadFields(const Pending& pending) {
    Component& component = *pending.Target;
    Reader reader(_document, pending.Place, &component.GetNode());
    // `dynamic_cast<void*>` gives the address of the whole object, which can differ from that of
    // its `Component` part.
    reader.ReadFields(dynamic_cast<void*>(&component), component.GetType(), pending.Fields);
    if (_document.IsAbstract()) return;

    for (const auto companion : component.GetType().Companions) {
        const auto isCompanion = [&](const Component* other) { return other->GetType().IsA(companion()); };
        // A derived type serves as the companion too. All components are attached by now, so their
        // order in the file does not matter.
        if (std::ranges::none_of(component.GetNode().Components(), isCompanion)) {
            reader.Error("it needs a " + companion().Name + " on the same node; add one");
        }
    }
    // A component's rules may use every reference that its type requires: they are judged only once all of its
    // fields have been read without a complaint.
    if (reader.Complaints() == 0) _document.ValidateLater(component, reader);
}

}  // namespace engine

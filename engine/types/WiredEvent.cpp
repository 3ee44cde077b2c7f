/*
 * Reads calls wired in content, binds each to a receiver and a method description, and runs them
 * when the event is invoked. `Read` does the lookup and checking by name, so `Invoke` works from
 * stored pointers. `Copy` serves duplicated object trees, where a call must reach the twin and not
 * the source.
 */
#include "engine/types/WiredEvent.h"

#include "engine/assets/Content.h"

namespace engine {

namespace {

const MethodInfo& FindMethod(const TypeInfo& type, const std::string& name) {
    const MethodInfo* method = type.FindMethod(name);
    // Components fall back on what `Component` itself describes; a node is no component, so it
    // gets no fallback.
    if (!method && type.Name != "Node") method = TypeOf<Component>().FindMethod(name);
    if (method) return *method;

    std::vector<std::string> known;
    for (const MethodInfo& candidate : type.Methods) known.push_back(candidate.Name);
    throw ValueError(type.Name + " describes no method \"" + name + "\"" + Suggest(name, known));
}

/// The component and its own type, which may be a subclass of the one that the call names. Null without one.
std::pair<Object*, const TypeInfo*> FindReceiver(Node& node, const std::string& typeName) {
    if (typeName == "Node") return {&node, &TypeOf<Node>()};
    for (Component* component : node.Components()) {
        // The call may name a base class, so the chain is climbed from the component's own type.
        // The first match in component order wins, and its own type is returned so that a
        // redefined method is found before the base's.
        for (const TypeInfo* type = &component->GetType(); type; type = type->Base) {
            if (type->Name == typeName) return {component, &component->GetType()};
        }
    }
    return {};
}

}  // namespace

void WiredEvent::Invoke(const Argument& value) const {
    for (const Call& call : _calls) {
        // A call whose target is gone is skipped. The method gets a span of one argument, even if
        // it has no parameters.
        if (call.Target) call.Method->Invoke(*call.Target, {call.With ? &*call.With : &value, 1});
    }
}

void Codec<WiredEvent>::Read(WiredEvent& field, const Value& value, Reader& reader) {
    field._calls.clear();
    for (const Value& text : value.IsList() ? value.AsList() : Value::List(1, value)) {
        for (const auto& [name, member] : text.AsObject()) {
            if (name == "target" || name == "call" || name == "with") continue;
            throw ValueError("a call has no \"" + name + "\"" + Suggest(name, {"target", "call", "with"}));
        }
        const std::string& name = text.Get("call").AsString();
        const std::size_t dot = name.find('.');
        if (dot == name.npos) throw ValueError("write the call \"" + name + "\" as \"Type.Method\"");

        Ref<Node> node;
        Codec<Ref<Node>>::Read(node, text.Find("target") ? text.Get("target") : ".", reader);
        // Without a node the entry is dropped, and the rest are still read.
        if (!node) continue;
        const auto [receiver, type] = FindReceiver(*node, name.substr(0, dot));
        // In an abstract file the component may still be missing, so the call is dropped;
        // elsewhere that is an error.
        if (!receiver && reader.IsInAbstractFile()) continue;
        if (!receiver) {
            throw ValueError("the target \"" + node->Name() + "\" has no " + name.substr(0, dot) +
                             "; add one, or change the target");
        }
        WiredEvent::Call call{receiver, &FindMethod(*type, name.substr(dot + 1))};
        if (const Value* with = text.Find("with")) {
            if (call.Method->Parameters.empty()) throw ValueError(name + " takes no value; remove \"with\"");
            call.With = call.Method->Parameters[0].Read(*with, reader);
        }
        field._calls.push_back(std::move(call));
    }
}

void Codec<WiredEvent>::Copy(WiredEvent& to, const WiredEvent& from, const TreeCopy& copy) {
    to = from;
    for (WiredEvent::Call& call : to._calls) {
        copy.Redirect(call.Target);
        // The wired argument can be a reference into the same tree, and then needs the same
        // treatment as the target.
        if (auto* object = call.With ? std::get_if<Ref<Object>>(&*call.With) : nullptr) copy.Redirect(*object);
    }
}

}  // namespace engine

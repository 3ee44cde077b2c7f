/*
 * Reads a clip's events and tracks from parsed content into the structures that a pose plays. An
 * event's method is resolved here, so that a wrong name shows up on reading, while its node stays
 * a name until there is a tree to search. Bad input is handed to the reader as an error.
 */
#include "engine/animation/Motion.h"

#include "engine/scene/Component.h"

namespace engine {

void ReadValue(ClipEvent& field, const Value& value, Reader& reader) {
    const Value::List& items = value.AsList();
    if (items.size() < 2 || items.size() > 3) {
        return reader.Error("an event is [time, \"Node:Component.Method\"], perhaps with an argument after it");
    }
    field.Time = items[0].AsFloat();
    // Written as a negation so that NaN is turned away too.
    if (!(field.Time >= 0 && field.Time <= 1))
        return reader.Error("an event's time is a share of the clip, from 0 to 1");

    std::string call = items[1].AsString();
    // "Door:Lamp.Light" gives the node "Door" and leaves "Lamp.Light"; an empty node name later
    // stands for the root.
    if (const std::size_t colon = call.find(':'); colon != call.npos) {
        field.NodeName = call.substr(0, colon);
        call.erase(0, colon + 1);
    }
    const std::size_t dot = call.find('.');
    const std::string typeName = call.substr(0, dot), methodName = dot == call.npos ? "" : call.substr(dot + 1);
    const TypeInfo* type = typeName == "Node" ? &TypeOf<Node>() : Types::Find(typeName);
    if (!type) return reader.Error("there is no component \"" + typeName + "\"; an event calls Component.Method");
    field.Method = type->FindMethod(methodName);
    if (!field.Method) {
        std::vector<std::string> known;
        for (const MethodInfo& method : type->Methods) known.push_back(method.Name);
        return reader.Error(typeName + " has no method \"" + methodName + "\"" + Suggest(methodName, known));
    }
    // A null ComponentType makes RaiseEvents call the method on the node itself.
    if (typeName != "Node") field.ComponentType = type;
    if (items.size() == 2) return;
    if (field.Method->Parameters.empty()) return reader.Error(call + " takes no argument");
    field.With = field.Method->Parameters.front().Read(items[2], reader);
}

void ReadValue(TrackList& field, const Value& value, Reader& reader) {
    field.clear();
    for (const auto& [name, item] : value.AsObject()) {
        if (item.IsNull()) continue;
        const Reader::Place place(reader, name);
        try {
            field.push_back(Track::Parse(name, item, reader));
        } catch (const ValueError& error) {
            // `place` is still in scope here, so the error is reported under this track's name.
            reader.Error(error.what());
        }
    }
}

}  // namespace engine

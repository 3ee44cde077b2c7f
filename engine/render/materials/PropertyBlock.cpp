/*
 * Keeps shader values under small integers instead of strings, and reads them from content. Making
 * a PropertyId swaps a name for its index in one process-wide table, so later lookups compare
 * integers. The setters go through Slot, which finds or appends an entry, and the getters through
 * Find, falling back to zero or null. ReadValue chooses the setter by the form of the content
 * value.
 */
#include "engine/render/materials/PropertyBlock.h"

#include <deque>

#include "engine/render/materials/RenderState.h"
#include "engine/render/textures/Texture.h"

namespace engine {
namespace {

struct PropertyNames {
    // Place 0 holds the empty name, so that a default PropertyId, whose index is 0, has a name
    // too. A deque keeps the references that Name() hands out valid while names are added.
    std::deque<std::string> ByIndex{""};
    std::map<std::string, int, std::less<>> Indices{{"", 0}};
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    PropertyNames& names = Names();
    auto found = names.Indices.find(name);
    if (found == names.Indices.end()) {
        // The index is the deque's size before the name goes in, so map and deque must grow
        // together: the first new name gets 1.
        found = names.Indices.emplace(name, static_cast<int>(names.ByIndex.size())).first;
        names.ByIndex.emplace_back(name);
    }
    _index = found->second;
}

const std::string& PropertyId::Name() const {
    return Names().ByIndex[_index];
}

void PropertyBlock::SetVector(PropertyId id, Vec4 value) {
    Slot(id).Numbers = value;
}

void PropertyBlock::SetTexture(PropertyId id, Texture* texture) {
    Slot(id).Picture = texture;
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->Numbers : Vec4();
}

Texture* PropertyBlock::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->Picture.Get() : nullptr;
}

const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
    for (const Entry& entry : _entries) {
        if (entry.Id == id) return &entry;
    }
    return nullptr;
}

PropertyBlock::Entry& PropertyBlock::Slot(PropertyId id) {
    const Entry* entry = Find(id);
    // Appending may move the entries, so a pointer from Find must not be kept across the setting
    // of a new id.
    return entry ? const_cast<Entry&>(*entry) : _entries.emplace_back(Entry{.Id = id});
}

void ReadValue(PropertyBlock& field, const Value& value, Reader& reader) {
    for (const auto& [name, item] : value.AsObject()) {
        const Reader::Place place(reader, name);
        if (item.IsNull()) continue;
        if (item.IsNumber()) {
            field.SetFloat(name, item.AsFloat());
        } else if (item.IsList()) {
            const Value::List& parts = item.AsList();
            // A missing fourth part reads as 1, other missing ones as 0: [1, 0.5, 0] becomes (1,
            // 0.5, 0, 1).
            Vec4 vector(0, 0, 0, 1);
            if (parts.size() > 4) reader.Error("a vector has at most four parts");
            for (int i = 0; i < 4 && i < std::ssize(parts); ++i) vector[i] = parts[i].AsFloat();
            field.SetVector(name, vector);
        } else if (item.IsString() && item.AsString().starts_with('#')) {
            Color color;
            ReadValue(color, item, reader);
            field.SetColor(name, color);
        } else if (const auto state = item.IsString() ? RenderStateNumber(item.AsString()) : std::nullopt) {
            // State names are tried before textures, so "One" is stored as 1 and not looked up as
            // a texture.
            field.SetInt(name, *state);
        } else {
            Ref<Texture> texture;
            Codec<Ref<Texture>>::Read(texture, item, reader);
            field.SetTexture(name, texture);
        }
    }
}

}  // namespace engine

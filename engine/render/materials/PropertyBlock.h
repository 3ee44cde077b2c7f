#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Reader;
class Texture;
class Value;

/// Names a shader property. Making one looks the name up, so per-frame code keeps it: `static const PropertyId`.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    int _index = 0;
};

/// Shader values by name. A draw looks for each in its renderer's block, its material, the globals and the shader's
/// defaults, in that order. Numbers, vectors and colours are all kept as four reals.
///
/// Content writes `{"_Color": "#FF8800", "_Radius": 2, "_MainTex": "textures/spark", "_DstBlend": "One"}`.
class PropertyBlock {
public:
    struct Entry {
        bool operator==(const Entry&) const = default;

        PropertyId Id;
        Vec4 Numbers;
        Ref<Texture> Picture;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetVector(PropertyId id, Vec4 value);
    void SetTexture(PropertyId id, Texture* texture);

    /// What is not set reads as zero.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    Texture* GetTexture(PropertyId id) const;

    const Entry* Find(PropertyId id) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    bool IsEmpty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }
    bool operator==(const PropertyBlock&) const = default;

private:
    Entry& Slot(PropertyId id);

    std::vector<Entry> _entries;
};

void ReadValue(PropertyBlock& field, const Value& value, Reader& reader);

}  // namespace engine

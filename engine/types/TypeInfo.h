#pragma once

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Reader;
class TreeCopy;
class Value;

/// What the engine can do with a field of some C++ type. Made by `Codec`.
struct FieldOperations {
    void (*Read)(void* field, const Value& value, Reader& reader);
    void (*Copy)(void* to, const void* from, const TreeCopy& copy);
    /// Whether a reference is set, or a text or list has anything in it.
    bool (*IsSet)(const void* field);
    /// A number or switch has one channel that clips can animate, a vector or colour one for each part; others none.
    int Channels;
    float (*GetChannel)(const void* field, int channel);
    void (*SetChannel)(void* field, int channel, float value);
};

/// One designer field. The rules chained onto it are checked when content loads.
struct FieldInfo {
    /// The reference, text or list must not be left empty.
    FieldInfo& Required();
    FieldInfo& Above(float limit);
    FieldInfo& AtLeast(float limit);
    FieldInfo& AtMost(float limit);
    FieldInfo& Between(float min, float max) { return AtLeast(min).AtMost(max); }

    /// `instance` is the address of the whole object or record.
    void* In(void* instance) const { return static_cast<char*>(instance) + Offset; }
    const void* In(const void* instance) const { return static_cast<const char*>(instance) + Offset; }

    std::string Name;
    std::ptrdiff_t Offset = 0;
    const FieldOperations* Operations = nullptr;
    bool IsRequired = false;
    bool ExcludesMin = false;
    float Min = -std::numeric_limits<float>::infinity();
    float Max = std::numeric_limits<float>::infinity();
};

/// What a wired call, a clip event or a debug button can pass to a method. Enumerations travel as numbers.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

struct ParameterInfo {
    enum class KindType { Bool, Int, Float, String, Enum, Object };

    KindType Kind;
    /// Reads an argument for this parameter from content.
    Argument (*Read)(const Value& value, Reader& reader);
};

/// One method that content may call by name.
struct MethodInfo {
    /// Missing arguments are zero or empty.
    void Invoke(Object& target, std::span<const Argument> arguments = {}) const;

    std::string Name;
    std::vector<ParameterInfo> Parameters;
    std::ptrdiff_t Offset = 0;
    std::function<void(void* instance, std::span<const Argument>)> Call;
};

/// Where the game finds what it loads by name and cannot go without: the id of a file, such as a project setting's, or
/// the "resource" that a file claims, such as a service's template.
struct NamedFile {
    std::string Id, Resource;
    bool IsEmpty() const { return Id.empty() && Resource.empty(); }
};

/// All that `Describe` said of a class, its bases included.
struct TypeInfo {
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    bool IsA(const TypeInfo& other) const;
    void CopyFields(void* to, const void* from, const TreeCopy& copy) const;

    std::string Name;
    /// Small, and different for every type.
    int Index = 0;
    const TypeInfo* Base = nullptr;
    std::vector<FieldInfo> Fields;
    std::vector<MethodInfo> Methods;
    /// Components that must stand on the same node.
    std::vector<const TypeInfo& (*)()> Companions;
    /// Lower goes first in every hook.
    int Order = 0;
    /// The ending of the content files that become assets of this type.
    std::string FileExtension;
    /// Where the game loads the one instance of this type from by name, when it does: the class declares it, beside
    /// the code that loads it, as `static engine::NamedFile LoadedByName()`. The packer checks every registered type
    /// that has one, so that list is written nowhere else.
    NamedFile LoadedByName;

    /// Makes a new instance and answers its address. Null for an abstract class.
    void* (*Create)() = nullptr;
    /// Deletes what `Create` made.
    void (*Destroy)(void* instance) = nullptr;
    /// Null unless the class derives from `Object`.
    Object* (*AsObject)(void* instance) = nullptr;
};

}  // namespace engine

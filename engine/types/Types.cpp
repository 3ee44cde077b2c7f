/*
 * Keeps run-time descriptions of types and finds them by name or by C++ type id. `NewType` starts
 * a description and makes it findable by id, `Inherit`, `AddField` and `AddMethod` fill it, and
 * `Register` makes it findable by name. `Inherit` copies what the base has at that moment, and
 * must come before the type's own methods if these are to hide the base's. `TreeCopy` at the end
 * maps originals to their copies: `Add` collects pairs, `Seal` sorts them, `Redirect` searches
 * them.
 */
#include "engine/types/Types.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/types/TreeCopy.h"

namespace engine {

namespace {

struct Registry {
    // A deque, because the maps and `Base` hold pointers to its elements, and growth at its end
    // does not move them.
    std::deque<TypeInfo> Described;
    std::unordered_map<std::type_index, const TypeInfo*> ById;
    std::map<std::string, const TypeInfo*, std::less<>> ByName;
    std::vector<const TypeInfo*> Registered;
};

Registry& GetRegistry() {
    // Allocated and never freed, so descriptions stay valid while other static objects are being
    // destroyed.
    static auto& registry = *new Registry;
    return registry;
}

}  // namespace

FieldInfo& FieldInfo::Required() {
    IsRequired = true;
    return *this;
}

FieldInfo& FieldInfo::Above(float limit) {
    ExcludesMin = true;
    return AtLeast(limit);
}

FieldInfo& FieldInfo::AtLeast(float limit) {
    Min = limit;
    return *this;
}

FieldInfo& FieldInfo::AtMost(float limit) {
    Max = limit;
    return *this;
}

void MethodInfo::Invoke(Object& target, std::span<const Argument> arguments) const {
    // `Offset` counts from the start of the complete object, which is what `dynamic_cast<void*>`
    // yields; `target` itself may sit further in.
    Call(static_cast<char*>(dynamic_cast<void*>(&target)) + Offset, arguments);
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const auto found = std::ranges::find(Fields, name, &FieldInfo::Name);
    return found == Fields.end() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    // From the end, so that a class's own method hides its base's.
    const auto found = std::ranges::find(Methods.rbegin(), Methods.rend(), name, &MethodInfo::Name);
    return found == Methods.rend() ? nullptr : &*found;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (Base && Base->IsA(other));
}

void TypeInfo::CopyFields(void* to, const void* from, const TreeCopy& copy) const {
    for (const FieldInfo& field : Fields) field.Operations->Copy(field.In(to), field.In(from), copy);
}

void Types::Register(const TypeInfo& type) {
    // `emplace` leaves an existing entry alone, so a second call with the same type changes
    // nothing, while another type under that name throws.
    const auto [entry, isNew] = GetRegistry().ByName.emplace(type.Name, &type);
    if (entry->second != &type) throw std::logic_error("Two types are named " + type.Name);
    if (isNew) GetRegistry().Registered.push_back(&type);
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto found = GetRegistry().ByName.find(name);
    return found == GetRegistry().ByName.end() ? nullptr : found->second;
}

const TypeInfo& Types::Of(const std::type_info& id) {
    const auto found = GetRegistry().ById.find(id);
    if (found == GetRegistry().ById.end()) throw std::logic_error(std::string(id.name()) + " is not registered");
    return *found->second;
}

std::span<const TypeInfo* const> Types::All() {
    return GetRegistry().Registered;
}

TypeInfo& detail::NewType(std::string_view name, const std::type_info& id) {
    Registry& registry = GetRegistry();
    TypeInfo& type = registry.Described.emplace_back();
    type.Name = name;
    // Taken after the insertion, so the first type gets 1 and none gets 0.
    type.Index = static_cast<int>(registry.Described.size());
    registry.ById[id] = &type;
    return type;
}

void detail::Inherit(TypeInfo& type, const TypeInfo& base, std::ptrdiff_t offset) {
    type.Base = &base;
    // 0 counts as unset: a type's own order wins over the base's.
    if (type.Order == 0) type.Order = base.Order;
    type.Companions.insert(type.Companions.end(), base.Companions.begin(), base.Companions.end());
    // Offsets are shifted to the derived object: a field at 8 in a base that lies at 16 ends up at
    // 24.
    for (const FieldInfo& field : base.Fields) type.Fields.emplace_back(field).Offset += offset;
    for (const MethodInfo& method : base.Methods) type.Methods.emplace_back(method).Offset += offset;
}

FieldInfo& detail::AddField(TypeInfo& type, std::string_view name, std::ptrdiff_t offset,
                            const FieldOperations& operations) {
    return type.Fields.emplace_back(FieldInfo{.Name = std::string(name), .Offset = offset, .Operations = &operations});
}

MethodInfo& detail::AddMethod(TypeInfo& type, std::string_view name, std::initializer_list<ParameterInfo> parameters,
                              std::function<void(void*, std::span<const Argument>)> call) {
    return type.Methods.emplace_back(
        MethodInfo{.Name = std::string(name), .Parameters = parameters, .Call = std::move(call)});
}

void TreeCopy::Add(const Object& source, Object& twin) {
    _twins.emplace_back(source.Id().Serial, &twin);
}

void TreeCopy::Seal() {
    std::ranges::sort(_twins);
}

// Needs `Seal` after the last `Add`, since the search is binary. A reference to an object that was
// not added finds no serial and stays as it is.
void TreeCopy::Redirect(RefBase& reference) const {
    const std::uint32_t serial = reference.Id().Serial;
    const auto found = std::ranges::lower_bound(_twins, serial, {}, [](const auto& pair) { return pair.first; });
    if (found != _twins.end() && found->first == serial) reference.Redirect(*found->second);
}

}  // namespace engine

/*
 * Fills described records from content values and goes on after a complaint instead of stopping at
 * the first. `ReadFields` matches each member to a field by name, and `Read` hands it to the
 * field's operations, which get this reader for nested values. The place grows and shrinks with
 * each step, so a complaint names the spot being read. The rules are checked last, once the given
 * members are in.
 */
#include "engine/types/Reader.h"

#include "engine/assets/Document.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// A record inherits the "type" of the file that it names as its base.
bool IsOrExtends(const TypeInfo& type, std::string_view name) {
    return type.Name == name || (type.Base && IsOrExtends(*type.Base, name));
}

}  // namespace

// Keeps the old length so that the destructor can cut back to it: "Model" plus the step "Head"
// gives "Model.Head" and a kept length of 5. Places on one reader must therefore end in the
// reverse order of their making.
Reader::Place::Place(Reader& reader, std::string_view step) : _reader(reader), _length(reader._place.size()) {
    if (_length > 0 && !step.empty()) reader._place += '.';
    reader._place += step;
}

Reader::Place::~Place() {
    _reader._place.resize(_length);
}

Reader::Reader(Document& document, std::string place, Node* node)
    : _document(document), _place(std::move(place)), _node(node) {}

void Reader::Error(std::string_view problem) const {
    ++_complaints;
    _document.Complain(_place, problem);
}

void Reader::Warning(std::string_view problem) const {
    Log::Warning("{}: {}{}{}", _document.File(), _place, _place.empty() ? "" : ": ", problem);
}

void Reader::Read(std::string_view step, void* field, const FieldOperations& operations, const Value& value) {
    // Lives outside the `try`, so the step is still part of the place when the catch complains.
    const Place place(*this, step);
    try {
        operations.Read(field, value, *this);
    } catch (const ValueError& error) {
        Error(error.what());
    }
}

void Reader::ReadFields(void* instance, const TypeInfo& type, const Value& value) {
    _document.UsedTypes.insert(type.Name);
    std::vector<std::string_view> refused;
    for (const auto& [name, member] : value.AsObject()) {
        if (const FieldInfo* field = type.FindField(name)) {
            // Counts complaints told through this reader, so one about a nested value marks the
            // whole field as refused.
            const int complaints = _complaints;
            // Null takes back what a base said, which leaves the class's own default.
            if (!member.IsNull()) Read(name, field->In(instance), *field->Operations, member);
            if (_complaints > complaints) refused.push_back(field->Name);
        } else if (name != "type" || !member.IsString() || !IsOrExtends(type, member.AsString())) {
            std::vector<std::string> known;
            for (const FieldInfo& candidate : type.Fields) known.push_back(candidate.Name);
            Error(type.Name + " has no field \"" + name + "\"" + Suggest(name, known));
        }
    }
    // An abstract file may leave required fields to the files that extend it, so its rules go
    // unchecked.
    if (!_document.IsAbstract()) CheckRules(instance, type, refused);
}

bool Reader::IsInAbstractFile() const {
    return _document.IsAbstract();
}

void Reader::CheckRules(const void* instance, const TypeInfo& type, std::span<const std::string_view> refused) {
    for (const FieldInfo& field : type.Fields) {
        // A value that was given but refused has had its complaint. The field holds its default, so "set it" or
        // its range would mislead.
        if (std::ranges::find(refused, field.Name) != refused.end()) continue;
        if (field.IsRequired && !field.Operations->IsSet(field.In(instance))) {
            Error(type.Name + " needs \"" + field.Name + "\"; set it");
        }
        for (int channel = 0; channel < field.Operations->Channels; ++channel) {
            const float value = field.Operations->GetChannel(field.In(instance), channel);
            // With a `Min` of 0, the value 0 is refused if `ExcludesMin` is set and accepted if
            // not.
            if (field.ExcludesMin ? !(value > field.Min) : value < field.Min) {
                Error(fmt::format("\"{}\" is {}; make it {} {}", field.Name, value,
                                  field.ExcludesMin ? "above" : "at least", field.Min));
            } else if (value > field.Max) {
                Error(fmt::format("\"{}\" is {}; make it at most {}", field.Name, value, field.Max));
            }
        }
    }
}

const TypeInfo* Reader::ReadType(const Value& value, const TypeInfo& base) {
    // Assets need not name `Asset` as their base: they are told apart by what they are.
    const auto fits = [&](const TypeInfo* type) {
        // A type without `Create` cannot be made, so it neither passes nor appears among the
        // suggestions.
        return type && type->Create && (type->IsA(base) || (base.Name == "Asset" && type->AsObject));
    };
    const Value* name = value.Find("type");
    // Without a "type", or with the base's own name, the base itself is tried; an abstract base
    // still fails the check below.
    const TypeInfo* type = !name || name->AsString() == base.Name ? &base : Types::Find(name->AsString());
    if (fits(type)) return type;

    std::vector<std::string> known;
    for (const TypeInfo* candidate : Types::All()) {
        if (fits(candidate)) known.push_back(candidate->Name);
    }
    Error(name ? name->ToJson() + " is no kind of " + base.Name + Suggest(name->AsString(), known)
               : "give the \"type\" of this " + base.Name + Suggest("", known));
    return nullptr;
}

int Reader::ReadEnumerator(const Value& value, std::span<const Enumerator> known) {
    if (value.IsList()) {
        int flags = 0;
        // Names numbered 1 and 4 give 5, and an empty list gives 0. One unknown name throws and so
        // drops the whole list.
        for (const Value& item : value.AsList()) flags |= ReadEnumerator(item, known);
        return flags;
    }
    std::vector<std::string> names;
    for (const Enumerator& enumerator : known) {
        if (enumerator.Name == value.AsString()) return enumerator.Number;
        names.emplace_back(enumerator.Name);
    }
    throw ValueError(value.ToJson() + " is not one of the choices" + Suggest(value.AsString(), names));
}

}  // namespace engine

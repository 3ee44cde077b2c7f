/*
 * Holds one JSON value in a variant and answers for its kind, with reads that throw a ValueError
 * on a mismatch. An object is a Table: Items keeps the members in order, and Slots finds them by
 * name once there are more than MostScanned. Lookups by name go through Table::Find, which trusts
 * Slots to match Items. So a change to the names or positions in Items must be followed by Enter
 * or Reindex before the next search.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>

#include "engine/core/Hash.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

/// The double that prints with the same digits as the float: 0.1f becomes 0.1, not 0.10000000149.
double Widen(float value) {
    char text[32];
    double wide = value;
    // Prints the shortest digits that identify the float and reads them back as a double. NaN and
    // the infinities skip this and keep the plain conversion.
    if (std::isfinite(value)) std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
    return wide;
}

/// Up to this many members, a scan is as quick as the table.
constexpr std::size_t MostScanned = 8;

}  // namespace

// The variant starts with its first alternative, monostate, which stands for null.
Value::Value() = default;
Value::Value(bool value) : _data(value) {}
Value::Value(int value) : _data(std::int64_t{value}) {}
Value::Value(std::int64_t value) : _data(value) {}
Value::Value(float value) : _data(Widen(value)) {}
Value::Value(double value) : _data(value) {}
// Without this overload a literal would become a bool, because the built-in pointer conversion
// beats the one to std::string. The pointer must not be null.
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(List items) : _data(std::move(items)) {}
// Memberwise copies are enough: Slots holds positions, not pointers, so a copied table fits its
// own Items.
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Names given twice are not refused here: both members stay in Items, and a search finds the
// first.
Value Value::Object(Members members) {
    Table table{std::move(members), {}};
    table.Reindex();
    Value object;
    object._data = std::move(table);
    return object;
}

Value Value::Object() {
    return Object({});
}

bool Value::IsNull() const {
    return std::holds_alternative<std::monostate>(_data);
}
bool Value::IsBool() const {
    return std::holds_alternative<bool>(_data);
}
bool Value::IsInteger() const {
    return std::holds_alternative<std::int64_t>(_data);
}
bool Value::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(_data);
}
bool Value::IsString() const {
    return std::holds_alternative<std::string>(_data);
}
bool Value::IsList() const {
    return std::holds_alternative<List>(_data);
}
bool Value::IsObject() const {
    return std::holds_alternative<Table>(_data);
}

bool Value::AsBool() const {
    if (!IsBool()) ThrowExpected("true or false");
    return std::get<bool>(_data);
}

int Value::AsInt() const {
    const std::int64_t wide = AsInt64();
    // The cast wraps a number that does not fit, so the comparison fails: 2147483648 becomes
    // -2147483648 and is refused.
    if (wide != static_cast<int>(wide)) ThrowExpected("a whole number of 32 bits");
    return static_cast<int>(wide);
}

std::int64_t Value::AsInt64() const {
    if (IsInteger()) return std::get<std::int64_t>(_data);
    const double* real = std::get_if<double>(&_data);
    // A real passes only when whole: 3.0 does, 2.5 does not. NaN fails the first comparison since
    // it equals nothing, and infinity fails the bound. The bound lies below 2^63, about 9.22e18,
    // so the cast below cannot overflow.
    if (!real || *real != std::floor(*real) || std::abs(*real) > 9e18) ThrowExpected("a whole number");
    return static_cast<std::int64_t>(*real);
}

float Value::AsFloat() const {
    return static_cast<float>(AsDouble());
}

// Also accepts the three texts that WriteReal puts in place of numbers JSON cannot hold. Integers
// beyond 2^53 may be rounded.
double Value::AsDouble() const {
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(_data));
    if (IsNumber()) return std::get<double>(_data);
    if (IsString() && AsString() == "NaN") return NaN;
    if (IsString() && AsString() == "Infinity") return Infinity;
    if (IsString() && AsString() == "-Infinity") return -Infinity;
    ThrowExpected("a number");
}

const std::string& Value::AsString() const {
    if (!IsString()) ThrowExpected("a text");
    return std::get<std::string>(_data);
}

const Value::List& Value::AsList() const {
    if (!IsList()) ThrowExpected("a list");
    return std::get<List>(_data);
}

const Value::Members& Value::AsObject() const {
    if (!IsObject()) ThrowExpected("an object");
    return std::get<Table>(_data).Items;
}

Value::List& Value::AsList() {
    // as_const selects the const overload; without it this method would call itself without end.
    return const_cast<List&>(std::as_const(*this).AsList());
}

// The pointer leads into Items, so adding or erasing a member can leave it dangling.
const Value* Value::Find(std::string_view name) const {
    const Table* table = std::get_if<Table>(&_data);
    const Member* found = table ? table->Find(name).Found : nullptr;
    return found ? &found->Data : nullptr;
}

const Value& Value::Get(std::string_view name) const {
    // One shared null answers for missing members, so calls can be chained: Get("a").Get("b")
    // gives null when "a" is missing.
    static const Value nothing;
    const Value* found = Find(name);
    return found ? *found : nothing;
}

Value& Value::operator[](std::string_view name) {
    if (IsNull()) _data = Table();
    if (!IsObject()) ThrowExpected("an object");
    Table& table = std::get<Table>(_data);
    if (const Member* found = table.Find(name).Found) return const_cast<Value&>(found->Data);
    // The new member starts as null for the caller to fill. The reference holds only until Items
    // next grows or shrinks.
    return table.Add({std::string(name), {}}).Data;
}

void Value::Erase(std::string_view name) {
    Table* table = std::get_if<Table>(&_data);
    // Removes each member of that name, not just the first. Those behind it move forward, which
    // makes the positions in Slots stale, hence the Reindex.
    if (table && std::erase_if(table->Items, [&](const Member& member) { return member.Name == name; }) > 0)
        table->Reindex();
}

std::size_t Value::NamesCompared(std::string_view name) const {
    const Table* table = std::get_if<Table>(&_data);
    return table ? table->Find(name).Compared : 0;
}

Value::Table::Search Value::Table::Find(std::string_view name) const {
    if (Slots.empty()) {
        const auto found = std::ranges::find(Items, name, &Member::Name);
        // A match at index 2 took 3 comparisons. A miss among 5 members would count 6, so it is
        // capped at 5.
        const std::size_t compared = std::min<std::size_t>(found - Items.begin() + 1, Items.size());
        return {found == Items.end() ? nullptr : &*found, compared};
    }
    // The size of Slots is a power of two, so the mask wraps a slot number as a modulo would.
    const std::size_t mask = Slots.size() - 1;
    std::size_t compared = 0;
    // Walks from the name's home slot to the first free one. It ends on a miss only because the
    // table is kept at most half full.
    for (std::size_t slot = KeyedHash(name) & mask; Slots[slot] != 0; slot = (slot + 1) & mask) {
        ++compared;
        if (const Member& member = Items[Slots[slot] - 1]; member.Name == name) return {&member, compared};
    }
    return {nullptr, compared};
}

Value::Member& Value::Table::Add(Member member) {
    Items.push_back(std::move(member));
    // The table stays at most half full, so that a search ends soon at a free slot.
    if (Items.size() * 2 > Slots.size()) {
        // Up to 8 members this merely leaves Slots empty. The 9th builds 32 slots, which serve up
        // to 16 members; the 17th needs 34 and rebuilds with 64.
        Reindex();
    } else {
        Enter(static_cast<std::uint32_t>(Items.size() - 1));
    }
    return Items.back();
}

void Value::Table::Reindex() {
    // Clearing first makes the resize below fill every slot with 0, and returns an object that
    // shrank to a few members to scanning.
    Slots.clear();
    if (Items.size() <= MostScanned) return;
    Slots.resize(std::bit_ceil(Items.size() * 2));
    for (std::uint32_t position = 0; position < Items.size(); ++position) Enter(position);
}

// Needs a free slot, or the loop would not end. A second member of the same name lands further
// along the walk, so the first is met first.
void Value::Table::Enter(std::uint32_t position) {
    const std::size_t mask = Slots.size() - 1;
    std::size_t slot = KeyedHash(Items[position].Name) & mask;
    while (Slots[slot] != 0) slot = (slot + 1) & mask;
    Slots[slot] = position + 1;
}

void Value::ThrowExpected(std::string_view kind) const {
    constexpr std::size_t MostShown = 60;
    // ToJson reads each value only as the kind it has just tested, so it does not lead back here.
    throw ValueError("expected " + std::string(kind) + ", not " + ToJson().substr(0, MostShown));
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value read as what it is not.
class ValueError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// A JSON value whose objects keep the order of their members.
/// Not-a-number and the infinities travel as the texts "NaN", "Infinity" and "-Infinity".
class Value {
public:
    struct Member;
    using List = std::vector<Value>;
    using Members = std::vector<Member>;

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    /// Written with the fewest digits that read back as the same float.
    Value(float value);
    Value(double value);
    Value(const char* text);
    Value(std::string text);
    Value(List items);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// `Value::Object({{"radius", 2}, {"center", Value::List{0, 1, 0}}})`
    static Value Object(Members members);
    static Value Object();
    /// Comments are allowed. Throws on bad syntax, on a member given twice and on absurd nesting.
    static Value Parse(std::string_view text);
    /// Compact text.
    std::string ToJson() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsObject() const;

    /// Each throws when the value is of another kind or does not fit.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const List& AsList() const;
    List& AsList();
    const Members& AsObject() const;

    /// Null when this is no object or has no such member. Takes about as long in an object of any size.
    const Value* Find(std::string_view name) const;
    /// The member, or a null value.
    const Value& Get(std::string_view name) const;
    /// The member, added at the end when missing. A null value becomes an object.
    Value& operator[](std::string_view name);
    void Erase(std::string_view name);

    /// How many names a search for this one compares, found or not: the measure of how long it takes, which a test
    /// can hold without a clock. Zero when this is no object.
    std::size_t NamesCompared(std::string_view name) const;

private:
    /// The members of an object in their order, and once there are more than a few, a table that finds them by name.
    struct Table {
        Members Items;
        /// Open addressing on the keyed hash of the name, so that no choice of names makes a search long: a member's
        /// position plus one, or 0 where none is. It holds no names, so the members may move. Of two members with one
        /// name, the first is found.
        std::vector<std::uint32_t> Slots;

        struct Search {
            const Member* Found;
            std::size_t Compared;
        };
        Search Find(std::string_view name) const;
        /// Does not look for the name first.
        Member& Add(Member member);
        void Reindex();
        void Enter(std::uint32_t position);
    };

    [[noreturn]] void ThrowExpected(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Table> _data;
};

struct Value::Member {
    std::string Name;
    Value Data;
};

}  // namespace engine

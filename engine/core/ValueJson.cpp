/*
 * Turns JSON text into a Value and back. For reading, the parser of nlohmann::json reports events
 * to Builder, which keeps a stack of unfinished containers; each finished value goes into the
 * innermost one, or into Result when none is open. For writing, Write walks the value recursively
 * and appends to a single string. Errors leave Parse as a ValueError.
 */
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Value.h"

namespace engine {

namespace {

using Json = nlohmann::json;

/// Builds a `Value` straight from the parser's events, which keeps the members in order.
class Builder final : public Json::json_sax_t {
public:
    Value Result;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // The parser reports integers without a minus sign here, so ordinary ones are stored as
    // signed. From 9223372036854775808 on they no longer fit and become reals, which may round
    // them.
    bool number_unsigned(std::uint64_t value) override {
        return value > INT64_MAX ? Put(static_cast<double>(value)) : Put(static_cast<std::int64_t>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(Json::binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Value::Object()); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // Earlier members are already in the container when the next name arrives, so finding the
        // name there means a repeat.
        if (_open.back().Container.Find(name))
            throw ValueError("\"" + name + "\" is given twice in one object; keep one");
        // Kept in the nest until its value is complete; a nested object has a Key of its own and
        // does not overwrite this one.
        _open.back().Key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        const std::string_view text = error.what();
        // Drops the library's bracketed prefix, such as "[json.exception.parse_error.101] ", and
        // keeps the readable rest.
        throw ValueError(std::string(text.substr(text.find("] ") + 2)));
    }

private:
    /// A list or object being read, and in an object, the name whose value comes next.
    struct Nest {
        Value Container;
        std::string Key;
    };

    bool Put(Value value) {
        if (_open.empty()) {
            Result = std::move(value);
        } else if (Value& container = _open.back().Container; container.IsList()) {
            container.AsList().push_back(std::move(value));
        } else {
            container[_open.back().Key] = std::move(value);
        }
        return true;
    }

    bool Open(Value container) {
        constexpr std::size_t Deepest = 200;
        // The 201st open container is refused. This also bounds how deep Write recurses into a
        // parsed value.
        if (_open.size() == Deepest) throw ValueError("nested too deeply");
        _open.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        // Moved out before the pop destroys the nest, and popped before Put, so that the container
        // lands in its parent and not in itself.
        Value done = std::move(_open.back().Container);
        _open.pop_back();
        return Put(std::move(done));
    }

    std::vector<Nest> _open;
};

void WriteText(const std::string& text, std::string& out) {
    // Bytes that are not valid UTF-8 are written as the replacement character; by default dump
    // would throw on them.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void WriteReal(double real, std::string& out) {
    if (!std::isfinite(real)) return WriteText(std::isnan(real) ? "NaN" : real > 0 ? "Infinity" : "-Infinity", out);
    char buffer[32];
    const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), real).ptr);
    out += digits;
    // Keeps a real a real when read back: 2.0 prints as "2", which would parse as an integer, so
    // it becomes "2.0". A number like 1e+30 needs nothing.
    if (digits.find_first_of(".e") == digits.npos) out += ".0";
}

void Write(const Value& value, std::string& out) {
    const char* separator = "";
    if (value.IsObject()) {
        out += '{';
        for (const auto& [name, member] : value.AsObject()) {
            // The exchange yields an empty text for the first member and a comma from then on.
            WriteText(name, out += std::exchange(separator, ","));
            Write(member, out += ':');
        }
        out += '}';
    } else if (value.IsList()) {
        out += '[';
        for (const Value& item : value.AsList()) Write(item, out += std::exchange(separator, ","));
        out += ']';
    } else if (value.IsString()) {
        WriteText(value.AsString(), out);
    } else if (value.IsInteger()) {
        // Must come before the IsNumber test, which is true for integers too.
        out += std::to_string(value.AsInt64());
    } else if (value.IsNumber()) {
        WriteReal(value.AsDouble(), out);
    } else {
        out += value.IsNull() ? "null" : value.AsBool() ? "true" : "false";
    }
}

}  // namespace

Value Value::Parse(std::string_view text) {
    Builder builder;
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    // A member of a local object is not moved by a plain return, so without the move the whole
    // tree would be copied.
    return std::move(builder.Result);
}

std::string Value::ToJson() const {
    std::string text;
    Write(*this, text);
    return text;
}

}  // namespace engine

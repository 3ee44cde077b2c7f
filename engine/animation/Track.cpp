/*
 * Reads an animation track from a name and a value, and samples it at a moment of the clip.
 * Track::Parse splits the name into nodes, property and channel, and resolves the property first
 * because the channel is checked against its width. It then reads the value as keys, or as an
 * object of options that may hold keys. Sample relies on the rising order of key times that the
 * parsing enforces.
 */
#include "engine/animation/Track.h"

#include <algorithm>

#include "engine/types/Type.h"

namespace engine {

namespace {

using PropertyType = Track::PropertyType;

// Gives at least one part: empty text gives one empty string, and "a," gives "a" and "". Only
// leading spaces are dropped, so "Body, Head" gives "Head", but "Body ,Head" keeps the space after
// Body.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        std::string_view part = text.substr(start, end - start);
        while (part.starts_with(' ')) part.remove_prefix(1);
        parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

/// A number, a switch, a colour or a list of parts. One number stands for all parts.
Vec4 ReadParts(const Value& value) {
    if (value.IsBool()) return Vec4(value.AsBool() ? 1.f : 0.f);
    if (value.IsString()) {
        const std::optional<Color> color = Color::Parse(value.AsString());
        if (!color) throw ValueError("expected a colour such as \"#FF8800\", found \"" + value.AsString() + "\"");
        return {color->r, color->g, color->b, color->a};
    }
    if (!value.IsList()) return Vec4(value.AsFloat());
    const Value::List& items = value.AsList();
    if (items.size() < 2 || items.size() > 4) throw ValueError("a value is one number, or a list of 2 to 4");
    // Parts left out stay 1, so [1, 0, 0] becomes 1, 0, 0, 1.
    Vec4 parts(1);
    for (std::size_t i = 0; i < items.size(); ++i) parts[static_cast<int>(i)] = items[i].AsFloat();
    return parts;
}

// A switch has nothing between off and on, so its key steps, even where the track sets another
// ease.
Track::Key MakeKey(float time, const Value& value) {
    return {time, ReadParts(value), value.IsBool() ? std::optional(Ease::Step) : std::nullopt};
}

Ease ReadEase(const Value& value, Reader& reader) {
    return static_cast<Ease>(reader.ReadEnumerator(value, EnumeratorsOf<Ease>()));
}

// The first item settles the form for all. A list here means keys, not parts: [1, 2, 3] gives
// three keys at 0, 0.5 and 1, while a constant vector needs a timed key such as [[0, [1, 2, 3]]].
std::vector<Track::Key> ReadKeys(const Value& value, Reader& reader) {
    if (!value.IsList()) return {MakeKey(0, value)};
    std::vector<Track::Key> keys;
    const Value::List& items = value.AsList();
    for (const Value& item : items) {
        if (item.IsList() != items.front().IsList()) throw ValueError("give every key as [time, value], or none");
        if (!item.IsList()) {
            const auto gaps = static_cast<float>(std::max<std::size_t>(items.size() - 1, 1));
            keys.push_back(MakeKey(static_cast<float>(keys.size()) / gaps, item));
            continue;
        }
        const Value::List& key = item.AsList();
        if (key.size() < 2 || key.size() > 3) throw ValueError("a key is [time, value] or [time, value, ease]");
        const float time = key[0].AsFloat();
        // Negated so that NaN fails too. Equal times pass, and make the value jump.
        if (!(time >= (keys.empty() ? 0 : keys.back().Time) && time <= 1)) {
            throw ValueError("key times are shares of the clip's length, and rise from 0 to 1");
        }
        keys.push_back(MakeKey(time, key[1]));
        if (key.size() == 3) keys.back().Arrival = ReadEase(key[2], reader);
    }
    return keys;
}

void ReadOptions(Track& track, const Value& value, Reader& reader) {
    std::optional<Ease> ease;
    for (const auto& [name, item] : value.AsObject()) {
        if (name == "keys") {
            track.Keys = ReadKeys(item, reader);
        } else if (name == "ease") {
            ease = ReadEase(item, reader);
        } else if (name == "sine") {
            track.Amplitude = ReadParts(item);
        } else if (name == "cycles") {
            track.Cycles = item.AsFloat();
        } else if (name == "phase") {
            track.Phase = item.AsFloat();
        } else if (name == "stagger") {
            track.Stagger = item.AsFloat();
        } else if (name == "mirror") {
            track.Mirror = item.AsBool();
        } else if (name == "add") {
            track.IsRelative = item.AsBool();
        } else {
            throw ValueError("a track has no \"" + name + "\"" +
                             Suggest(name, {"keys", "ease", "sine", "cycles", "phase", "stagger", "mirror", "add"}));
        }
    }
    // Done after the loop, so that "ease" may stand before or after "keys". A key with its own
    // ease keeps it.
    for (Track::Key& key : track.Keys) {
        if (!key.Arrival) key.Arrival = ease;
    }
    // A wave alone swings about the rest value.
    if (track.Keys.empty()) track.IsRelative = true;
}

/// Answers how many words it has used.
std::size_t ReadProperty(Track& track, const std::vector<std::string>& words) {
    // The order must match PropertyType from Position to Active, since the index is cast to it:
    // "turn" is at 4, which is Turn.
    static const std::vector<std::string> Own{"position", "rotation", "scale", "move", "turn", "grow", "active"};
    if (const auto own = std::ranges::find(Own, words[0]); own != Own.end()) {
        track.Property = static_cast<PropertyType>(own - Own.begin());
        return 1;
    }
    track.ComponentType = Types::Find(words[0]);
    if (!track.ComponentType || words.size() < 2) {
        throw ValueError("\"" + words[0] + "\" is neither a node's property nor Component.field" +
                         Suggest(words[0], Own));
    }
    if (words[1] == "enabled") {
        track.Property = PropertyType::Enabled;
        return 2;
    }
    track.Property = PropertyType::Field;
    track.Field = track.ComponentType->FindField(words[1]);
    if (!track.Field || track.Field->Operations->Channels == 0) {
        std::vector<std::string> known;
        for (const FieldInfo& field : track.ComponentType->Fields) {
            if (field.Operations->Channels > 0) known.push_back(field.Name);
        }
        throw ValueError(words[0] + " has no field \"" + words[1] + "\" that can be animated" +
                         Suggest(words[1], known));
    }
    return 2;
}

int ReadChannel(const std::string& word, int width) {
    // Both alphabets share the channels 0 to 3: "b" is found at 6, and 6 % 4 = 2, which needs a
    // width of at least 3. Without the length test, "xy" would match as a substring.
    constexpr std::string_view Letters = "xyzwrgba";
    const std::size_t place = word.size() == 1 ? Letters.find(word) : Letters.npos;
    if (place == Letters.npos || static_cast<int>(place % 4) >= width) {
        throw ValueError("this property has no channel \"" + word + "\" (channels are x y z w, or r g b a)");
    }
    return static_cast<int>(place % 4);
}

}  // namespace

Track Track::Parse(std::string_view name, const Value& value, Reader& reader) {
    Track track;
    // "Body, Head:move.y" gives the nodes Body and Head, the property move and channel 1. Without
    // a colon, the nodes are one empty name.
    const std::size_t colon = name.find(':');
    track.Nodes = Split(colon == name.npos ? "" : name.substr(0, colon), ',');
    const std::vector<std::string> words = Split(colon == name.npos ? name : name.substr(colon + 1), '.');
    const std::size_t used = ReadProperty(track, words);
    if (words.size() > used + 1) throw ValueError("a track's name is Nodes:property.channel");
    if (words.size() > used) track.Channel = ReadChannel(words[used], track.Width());

    if (value.IsObject()) {
        ReadOptions(track, value, reader);
    } else {
        track.Keys = ReadKeys(value, reader);
    }
    return track;
}

// Reads Field for a field's track, so ReadProperty must have set it before.
int Track::Width() const {
    if (Property == PropertyType::Field) return Field->Operations->Channels;
    return Property == PropertyType::Active || Property == PropertyType::Enabled ? 1 : 3;
}

Vec4 Track::Sample(float time, Ease ease, bool loops, int index) const {
    const float shift = Phase - Stagger * static_cast<float>(index);
    const float cycle = time * Cycles + shift;
    const Vec4 wave = Amplitude == Vec4(0) ? Vec4(0) : Amplitude * std::sin(2 * Pi * cycle);
    if (Keys.empty()) return wave;

    // Beside a wave, the keys span the clip once; alone, they are the cycle.
    float keyTime = time;
    // The cycle wraps in a looping clip or when there are several cycles: with 2 cycles and no
    // shift, time 0.75 is cycle 1.5 and shows the keys at 0.5. At time 1 without looping it stays
    // 2, past the last key, so the final value holds instead of jumping back to the first. A cycle
    // that the stagger puts below 0 likewise waits on the first key.
    if (Amplitude == Vec4(0)) keyTime = loops || (cycle > 1 && Cycles > 1 && time < 1) ? Repeat(cycle, 1) : cycle;
    // Finds the first key strictly later than keyTime. So of two keys at the same time the second
    // wins, and the division below never meets a gap of zero.
    const auto next = std::ranges::upper_bound(Keys, keyTime, {}, &Key::Time);
    if (next == Keys.begin()) return next->Value + wave;
    const Key& previous = *(next - 1);
    if (next == Keys.end()) return previous.Value + wave;
    const float progress = (keyTime - previous.Time) / (next->Time - previous.Time);
    return LerpUnclamped(previous.Value, next->Value, Eased(next->Arrival.value_or(ease), progress)) + wave;
}

}  // namespace engine

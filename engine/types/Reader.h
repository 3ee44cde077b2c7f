#pragma once

#include <string>

#include "engine/core/Names.h"
#include "engine/core/Value.h"
#include "engine/types/Types.h"

namespace engine {

class Node;
struct Document;

/// Reads described fields from content and knows the place, so that every complaint names file, place and remedy.
/// A complaint is a logged error; reading goes on after it.
class Reader {
public:
    /// What a reference must turn out to be.
    struct Wanted {
        std::string_view Name;
        bool (*Accepts)(Object& candidate);
        /// The type of an asset written in place without "type". Null where that is not possible.
        const TypeInfo& (*InlineType)();
    };

    /// Adds a step to the place for as long as it lives.
    class Place {
    public:
        Place(Reader& reader, std::string_view step);
        ~Place();

    private:
        Reader& _reader;
        std::size_t _length;
    };

    /// `node` is where relative references start from; null in an asset.
    Reader(Document& document, std::string place, Node* node);

    /// What such a file refers to may be left for those that extend it.
    bool IsInAbstractFile() const;

    void Error(std::string_view problem) const;
    void Warning(std::string_view problem) const;
    /// The errors told through this reader so far.
    int Complaints() const { return _complaints; }

    /// Reads one value into a field, with `step` added to the place. A `ValueError` becomes a complaint.
    void Read(std::string_view step, void* field, const FieldOperations& operations, const Value& value);
    /// Reads an object's members into an instance, and checks the rules of every field.
    void ReadFields(void* instance, const TypeInfo& type, const Value& value);
    /// The type that a record's "type" member names, or `base` without one. Null after a complaint.
    const TypeInfo* ReadType(const Value& value, const TypeInfo& base);
    /// A name, or a list of names whose numbers are or-ed together.
    int ReadEnumerator(const Value& value, std::span<const Enumerator> known);

    /// Follows a reference; null after a complaint.
    ///
    /// - "." is the node itself; "./Child/Hand" and "../Sibling" are paths from it.
    /// - "@Label" is the nearest node of that name: below this node, else below its parent, and so on up.
    ///   A path may follow: "@Footer/Label".
    /// - "monsters/ant" is another content file; "monsters/ant:Model/Head" is a node inside it.
    /// - A reference to a component names its node. "#2" at the end takes the second of its kind.
    /// - An object in place of the text is an asset of its own: `{"type": "Material", ...}`.
    Object* Resolve(const Value& value, const Wanted& wanted);

private:
    Object* ReadInlineAsset(const Value& value, const Wanted& wanted);
    Node* FindNode(Node& start, std::string_view path);
    /// Those in `refused` have had their complaint already.
    void CheckRules(const void* instance, const TypeInfo& type, std::span<const std::string_view> refused);

    Document& _document;
    std::string _place;
    Node* _node;
    mutable int _complaints = 0;
};

}  // namespace engine

#pragma once

#include <deque>
#include <map>

#include "engine/assets/Content.h"
#include "engine/assets/Document.h"

namespace engine {

/// Turns a file's text into a template: first every node and component, then their fields, so that a reference may
/// point anywhere, also from another file back into this one.
class TemplateBuilder {
public:
    static void Build(Document& document);
    static std::map<std::string, Content::Shorthand, std::less<>>& Shorthands();

private:
    struct Pending {
        Component* Target;
        Value Fields;
        std::string Place;
    };

    explicit TemplateBuilder(Document& document) : _document(document) {}

    void BuildNode(const std::string& name, const Value& text, Node* parent, const std::string& path);
    void ReadMember(Node& node, const std::string& name, const Value& value, const std::string& path, Reader& reader);
    void AddComponent(Node& node, const std::string& name, const Value& fields, const std::string& path);
    void ReadFields(const Pending& pending);

    Document& _document;
    std::vector<Pending> _pending;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

/// Where content files come from: an archive, the content folder, or memory.
class ContentSource {
public:
    virtual ~ContentSource() = default;

    virtual bool Has(std::string_view id) const = 0;
    virtual std::vector<std::string> Ids() const = 0;
    /// Throws when the file cannot be read.
    virtual Value ReadText(const std::string& id) const = 0;
    /// The imported or baked bytes that go with the file, if any.
    virtual std::optional<std::string> ReadData(const std::string& id) const = 0;

    /// How the file of an id ends: ".json", or the extension of the file that it imports when it has no JSON.
    virtual std::string ExtensionOf(std::string_view) const { return ".json"; }
    /// The id behind a second name; empty for none.
    virtual std::string FindAlias(std::string_view) const { return {}; }
    /// The bundle that the file will be packed into; empty for none.
    virtual std::string BundleOf(std::string_view) const { return {}; }
    /// Packed content has been validated already.
    virtual bool NeedsValidation() const { return true; }
};

}  // namespace engine

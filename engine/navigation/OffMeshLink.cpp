/*
 * Keeps a list of the enabled links, which the enable and disable hooks maintain and `All` shows
 * to others.
 */
#include "engine/navigation/OffMeshLink.h"

#include <fmt/core.h>

namespace engine {
namespace {

std::vector<OffMeshLink*>& Enabled() {
    static auto& links = *new std::vector<OffMeshLink*>;  // Never freed: scenes close during shutdown too.
    return links;
}

}  // namespace

void OffMeshLink::Describe(Type<OffMeshLink>& type) {
    type.Field("start", &OffMeshLink::Start);
    type.Field("end", &OffMeshLink::End);
    type.Field("bidirectional", &OffMeshLink::Bidirectional);
}

void OffMeshLink::Validate(Reader& reader) const {
    // Checked only once both ends are set; ends exactly 4 apart still pass.
    if (Start && End && Distance(Start->Position(), End->Position()) > MaxLength) {
        reader.Error(fmt::format("the link's ends are more than {} apart: move them closer", MaxLength));
    }
}

std::span<OffMeshLink* const> OffMeshLink::All() {
    // The span looks into the live list, so enabling or disabling a link may invalidate it.
    return Enabled();
}

void OffMeshLink::OnEnable() {
    Enabled().push_back(this);
}

void OffMeshLink::OnDisable() {
    std::erase(Enabled(), this);
}

}  // namespace engine

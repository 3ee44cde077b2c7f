/*
 * Turns a content value into a range: one number gives equal ends, which Draw returns without
 * touching the generator, and a pair keeps its written order.
 */
#include "engine/particles/Spread.h"

#include "engine/types/Reader.h"

namespace engine {

void ReadValue(Spread& field, const Value& value, Reader& reader) {
    if (!value.IsList()) {
        field = value.AsFloat();
    } else if (value.AsList().size() == 2) {
        field = {value.AsList()[0].AsFloat(), value.AsList()[1].AsFloat()};
    } else {
        reader.Error("expected a number or [min, max]");
    }
}

}  // namespace engine

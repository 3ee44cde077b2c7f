/*
 * Draws a random number between two bounds, which content gives as a pair or a single number.
 */
#include "toolkit/extensions/MinMaxFloat.h"

#include "engine/core/Random.h"
#include "engine/core/Value.h"

namespace toolkit {

float MinMaxFloat::GetRandom() const {
    // Equal or reversed bounds give Min without a draw: [3, 1] yields 3.
    return Min < Max ? engine::Random().Range(Min, Max) : Min;
}

void ReadValue(MinMaxFloat& field, const engine::Value& value, engine::Reader&) {
    if (!value.IsList()) {
        field = {value.AsFloat()};
    } else if (value.AsList().size() == 2) {
        field = {value.AsList()[0].AsFloat(), value.AsList()[1].AsFloat()};
    } else {
        throw engine::ValueError("expected a number or [min, max]");
    }
}

}  // namespace toolkit

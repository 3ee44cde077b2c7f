/*
 * Turns integers into display text, either from a table or by grouping digits.
 */
#include "toolkit/extensions/Numbers.h"

#include <vector>

namespace toolkit {

const std::string& Int32Extender::ToStringNoAlloc(int value) {
    constexpr int Largest = 9999;
    static const std::vector<std::string> String9999 = [] {
        std::vector<std::string> texts;
        for (int i = 0; i <= Largest; ++i) texts.push_back(std::to_string(i));
        return texts;
    }();
    // The table is filled on the first call; -5 reads "0" and 12000 reads "9999".
    return String9999[Range(value, 0, Largest)];
}

std::string Int32Extender::ToSpacedString(int value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // The bound keeps a space from following the minus: -123456 reads "-123 456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, " ");
    return text;
}

}  // namespace toolkit

#pragma once

#include <string>

namespace meta {

/// Design data that the stored account names by a text.
class IData {
public:
    virtual ~IData() = default;
    virtual std::string Id() const = 0;
};

}  // namespace meta

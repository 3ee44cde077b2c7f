#pragma once

namespace engine {

/// A component that knows how much room its content asks for. Axis 0 is x, axis 1 is y; widths are settled first.
class IContentSize {
public:
    virtual float PreferredSize(int axis) const = 0;

protected:
    ~IContentSize() = default;
};

}  // namespace engine

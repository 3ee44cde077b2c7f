#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace engine {

/// Children of one size, in rows from the top.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

private:
    int MemberCount() const;
    int ColumnCount() const;

    Vec2 _cell{160}, _spacing;
    /// 0 is as many as fit.
    int _columns = 0;
    /// A row that is not full follows the alignment, in place of keeping to the columns.
    bool _alignLastRow = false;
};

}  // namespace engine

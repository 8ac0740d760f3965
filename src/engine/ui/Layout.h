#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Places its active children, which keep their own sizes, at the end of every step; those that ignore layouts stay.
class Layout final : public Widget {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind;
    Vec2 spacing;
    Vec2 padding{0};
    Vec2 alignment = Anchor::Center;  ///< Of the whole block, and of each child in its cell.
    int columns = 1;                  ///< Of a grid, which fills row by row with cells the size of the largest child.
    bool fitsContent = false;         ///< Resizes its own rectangle round the children, as in a scroll view.
    Vec2 minSize{0};                  ///< Of a rectangle that fits its content.

    explicit Layout(Kind kind = Kind::Row, float spacing = 0) : kind(kind), spacing(spacing) {}

    /// Places them now, for code that needs their positions at once.
    void Arrange();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

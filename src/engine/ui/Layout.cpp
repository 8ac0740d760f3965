/*
 * Arranges child rectangles in a row, a column or a grid. Arrange() gathers the children that take
 * part, works out column widths and row heights, optionally resizes its own frame, then walks the
 * cells from the top left, rightwards and down. Sizes are read at the time of the call, so a
 * nested layout that fits its content must be arranged before the one around it.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Run.h"

#include <algorithm>
#include <numeric>

namespace Engine {

void Layout::Arrange() {
    std::vector<RectTransform*> items;
    Vec2 largest{0};
    Owner().ForEachChild([&](const Object& child) {
        auto* frame = child.IsActiveSelf() && !child.IsBeingDestroyed() ? child.Peek<RectTransform>() : nullptr;
        if (frame && !frame->ignoresLayout) largest = glm::max(largest, items.emplace_back(frame)->Size());
    });
    const int count = int(items.size());
    // At least 1 even without children, since it divides below.
    const int across = std::max(kind == Kind::Row ? count : kind == Kind::Column ? 1 : std::min(columns, count), 1);

    std::vector<float> widths(across, largest.x);
    // Rounds up to whole rows: 7 items, 3 across, need 3.
    std::vector<float> heights(std::max((count + across - 1) / across, 1), largest.y);
    for (int i = 0; i < count; ++i) {
        if (kind == Kind::Row) widths[i] = items[i]->Size().x;
        if (kind == Kind::Column) heights[i] = items[i]->Size().y;
    }
    const auto span = [](const std::vector<float>& cells, float gap) {
        return std::accumulate(cells.begin(), cells.end(), gap * float(cells.size() - 1));
    };
    const Vec2 block{span(widths, spacing.x), span(heights, spacing.y)};
    // Must come before the room is read from the frame, or the children would be placed by the old
    // size.
    if (fitsContent) Frame().SetSize(glm::max(block + 2.0f * padding, minSize));

    const Rect room{Frame().LocalRect().min + padding, Frame().LocalRect().max - padding};
    const Vec2 origin = room.min + (room.Size() - block) * alignment;
    Vec2 corner{origin.x, origin.y + block.y};
    for (int i = 0; i < count; ++i) {
        const Vec2 cell{widths[i % across], heights[i / across]};
        const Vec2 low = Vec2(corner.x, corner.y - cell.y) + (cell - items[i]->Size()) * alignment;
        // A position is that of the pivot, so the pivot's offset is added to the low corner.
        items[i]->Owner().SetLocalPosition({low + items[i]->Pivot() * items[i]->Size(), 0});
        corner.x += cell.x + spacing.x;
        if ((i + 1) % across == 0) corner = {origin.x, corner.y - cell.y - spacing.y};
    }
}

void Layout::OnEnable() {
    Roster<Layout>::Join(this);
    Arrange();
}

void Layout::OnDisable() { Roster<Layout>::Leave(this); }

}  // namespace Engine

#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// A masked window on a larger child that is dragged along one axis, coasts, and springs back at its ends.
class ScrollView : public Widget, public IDragHandler {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Vertical;
    Ref<RectTransform> content;  ///< A direct child.

    /// 0 shows the content's top or left end, and 1 the other.
    float Progress() const;
    void SetProgress(float progress);
    /// Brings something inside the content as near to the middle as it can come.
    void ScrollTo(ObjectRef item);

protected:
    void OnAdded() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;
    /// Where the content should come to rest, once the finger is off it.
    virtual float RestingOffset() const;

    /// How far the content has been scrolled from its start, in units.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    /// The offset that puts `item` in the middle.
    float OffsetOf(ObjectRef item) const;

    float velocity = 0;

    void LateUpdate() override;

private:
    int AxisIndex() const { return direction == Direction::Horizontal ? 0 : 1; }
    float Forward() const { return direction == Direction::Horizontal ? -1.0f : 1.0f; }

    bool dragging = false;
    float dragged = 0;
};

/// A scroll view that rests with one child of its content in the middle.
class SnapPager final : public ScrollView {
public:
    Event<int> onPageChanged;
    /// Above 0, it spaces the pages of its content's layout, whatever the shape of the screen, so that one this wide
    /// rests alone in the middle with none of its neighbours in view.
    float pageWidth = 0;
    float leastGap = 40;

    SnapPager() { direction = Direction::Horizontal; }

    int Page() const { return page; }
    int PageCount() const { return int(Pages().size()); }
    /// Clamped to the pages that there are.
    void GoTo(int newPage);
    void Next() { GoTo(page + 1); }
    void Previous() { GoTo(page - 1); }

private:
    void OnEndDrag(const PointerEvent& event) override;
    void LateUpdate() override;
    float RestingOffset() const override;
    std::vector<ObjectRef> Pages() const;

    int page = 0;
};

}  // namespace Engine

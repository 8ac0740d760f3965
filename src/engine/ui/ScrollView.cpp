/*
 * Moves a content rectangle behind a window by a single number, the offset, which is 0 at the
 * content's start and Range() at its end. Drag events shift the content at once and add up the
 * distance; LateUpdate turns that into a speed, and after the release coasts with it and closes
 * the gap to RestingOffset(). The pager reuses this motion and overrides only where to rest, so
 * choosing another page is enough to make the content glide there.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The share that is left after one step.
constexpr float CoastKept = 0.94f;
constexpr float GapKept = 0.8f;
/// How much of the finger's way the content follows beyond its ends.
constexpr float Overstretch = 0.35f;
/// A flick turns to the page that it would reach in this time.
constexpr float FlickSeconds = 0.25f;

}  // namespace

float ScrollView::Progress() const { return InverseLerp(0, Range(), Offset()); }

void ScrollView::SetProgress(float progress) {
    velocity = 0;
    SetOffset(Lerp(0.0f, Range(), progress));
}

void ScrollView::ScrollTo(ObjectRef item) { SetProgress(InverseLerp(0, Range(), OffsetOf(item))); }

void ScrollView::OnAdded() {
    Widget::OnAdded();
    Owner().GetOrAdd<Mask>();
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    dragging = true;
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Both points are converted and then subtracted, which gives the movement in the view's own
    // units. If a conversion misses, the result is not finite and the drag is ignored below.
    const Vec2 moved = Frame().ScreenToLocal(event.position) - Frame().ScreenToLocal(event.position - event.delta);
    const float way = moved[AxisIndex()] * Forward();
    if (!content || !std::isfinite(way)) return;
    const bool isBeyond = Offset() < 0 || Offset() > Range();
    SetOffset(Offset() + (isBeyond ? way * Overstretch : way));
    // The full way is added, not the damped one; several events in a frame sum up until LateUpdate
    // empties it.
    dragged += way;
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { dragging = false; }

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

float ScrollView::RestingOffset() const { return std::clamp(Offset(), 0.0f, Range()); }

float ScrollView::Offset() const {
    const Vec2 at(content->Owner().LocalPosition());
    const Rect inner = content->LocalRect();
    const Rect window = Frame().LocalRect();
    // The distance between the starting edges of content and window. With the window's top at 100
    // and the content's top at 130, the offset is 30.
    return direction == Direction::Horizontal ? window.min.x - (at.x + inner.min.x) : at.y + inner.max.y - window.max.y;
}

void ScrollView::SetOffset(float offset) {
    Vec3 position = content->Owner().LocalPosition();
    position[AxisIndex()] += (offset - Offset()) * Forward();
    content->Owner().SetLocalPosition(position);
}

float ScrollView::Range() const { return std::max((content->Size() - Frame().Size())[AxisIndex()], 0.0f); }

float ScrollView::OffsetOf(ObjectRef item) const {
    // Summed rather than taken from world positions, which say nothing while a popup is scaled to a point.
    const auto frame = item->Get<RectTransform>();
    Vec2 middle = frame ? frame->LocalRect().Center() : Vec2(0);
    // Ends only on reaching this view, so the item has to lie below it. Scale and rotation on the
    // way are not counted.
    for (; item != ObjectRef(this); item = item->Parent()) middle += Vec2(item->LocalPosition());
    return Offset() + (Frame().LocalRect().Center() - middle)[AxisIndex()] * Forward();
}

void ScrollView::LateUpdate() {
    if (!content) return;
    // Emptied also when no drag is on, so that a leftover does not count towards the next one.
    const float dragSpeed = std::exchange(dragged, 0.0f) / Time::UnscaledDelta();
    if (dragging) {
        velocity = Lerp(velocity, dragSpeed, 0.4f);
        return;
    }
    SetOffset(Offset() + velocity * Time::UnscaledDelta());
    const float gap = Offset() - RestingOffset();
    // Beyond the resting place the speed dies faster than when coasting. A gap of 10 shrinks to 8
    // in this step, and one under 0.5 closes at once.
    velocity *= gap == 0 ? CoastKept : GapKept * GapKept;
    SetOffset(RestingOffset() + (std::abs(gap) < 0.5f ? 0 : gap * GapKept));
}

void SnapPager::GoTo(int newPage) {
    newPage = std::clamp(newPage, 0, std::max(PageCount() - 1, 0));
    if (std::exchange(page, newPage) != newPage) onPageChanged(page);
}

void SnapPager::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // A speed of 800 units a second aims 200 further on. The speed is taken away, so that only the
    // gap to the chosen page moves the content from here.
    const float aim = Offset() + std::exchange(velocity, 0.0f) * FlickSeconds;
    const auto pages = Pages();
    const auto nearest =
        std::ranges::min_element(pages, {}, [&](ObjectRef item) { return std::abs(OffsetOf(item) - aim); });
    // Without pages this is 0, which GoTo also accepts.
    GoTo(int(nearest - pages.begin()));
}

void SnapPager::LateUpdate() {
    const Ref<Layout> pages = content && pageWidth > 0 ? content->Owner().Get<Layout>() : nullptr;
    const float room = Frame().Size().x;
    // In a window 1000 wide, pages of 600 get a padding of 200 and a spacing of 400, so the next
    // one begins 200 past the edge.
    const Vec2 spaced{std::max(0.0f, (room - pageWidth) / 2), std::max(leastGap, room - pageWidth)};
    if (pages && spaced != Vec2(pages->padding.x, pages->spacing.x)) {
        // At first and when the screen changes shape; the page goes straight to the middle rather than gliding.
        pages->padding.x = spaced.x;
        pages->spacing.x = spaced.y;
        // Has to come before RestingOffset(), which measures where the pages are.
        pages->Arrange();
        velocity = 0;
        SetOffset(RestingOffset());
    }
    ScrollView::LateUpdate();
}

float SnapPager::RestingOffset() const {
    const auto pages = Pages();
    // The page number can outrun the list when pages are switched off, since only active children
    // count.
    return page < int(pages.size()) ? OffsetOf(pages[page]) : 0;
}

std::vector<ObjectRef> SnapPager::Pages() const {
    auto pages = content ? content->Owner().Children() : std::vector<ObjectRef>();
    std::erase_if(pages, [](ObjectRef item) { return !item->IsActiveSelf(); });
    return pages;
}

}  // namespace Engine

#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Points of a rectangle, for anchors, pivots and alignment.
namespace Anchor {

inline const Vec2 BottomLeft{0, 0};
inline const Vec2 Bottom{0.5f, 0};
inline const Vec2 BottomRight{1, 0};
inline const Vec2 Left{0, 0.5f};
inline const Vec2 Center{0.5f, 0.5f};
inline const Vec2 Right{1, 0.5f};
inline const Vec2 TopLeft{0, 1};
inline const Vec2 Top{0.5f, 1};
inline const Vec2 TopRight{1, 1};

}  // namespace Anchor

/// Makes its object a rectangle, anchored in its parent's. The object's position is the pivot; below a screen
/// canvas, world positions are screen units. A new one is 100 by 100, in the middle of its parent.
class RectTransform final : public Component {
public:
    /// The object's rectangle, added if it has none.
    static RectTransform& Of(ObjectRef object) { return *object->GetOrAdd<RectTransform>(); }

    /// Left where it is by a layout on its parent, as a badge on a corner or a heading that overhangs.
    bool ignoresLayout = false;

    /// Puts the rectangle's own `anchor` point at the parent's, plus `offset`.
    RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// The same, but it scales and turns about its middle.
    RectTransform& PlaceCentered(Vec2 anchor, Vec2 offset, Vec2 size);
    /// Fills the parent but for margins: left, bottom, right, top.
    RectTransform& Stretch(Vec4 margins = Vec4(0));
    /// Anchors are shares of the parent; the size is the space between them plus the size delta.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 newPivot);
    RectTransform& SetAnchoredPosition(Vec2 position);
    RectTransform& SetSizeDelta(Vec2 delta);
    RectTransform& SetSize(Vec2 newSize) { return SetSizeDelta(sizeDelta + newSize - size); }

    Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - anchorPoint; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 Size() const { return size; }
    /// In the object's own space.
    Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
    /// The box round it on the screen, also when it stands in the world.
    Rect ScreenRect() const { return ScreenRect(LocalRect()); }
    /// The screen's bounds of this rectangle of its own space.
    Rect ScreenRect(Rect local) const;
    /// Where a screen point falls in the object's own space.
    Vec2 ScreenToLocal(Vec2 point) const;
    bool ContainsScreenPoint(Vec2 point) const { return LocalRect().Contains(ScreenToLocal(point)); }

private:
    void OnAdded() override;
    void OnParentChanged(bool keptWorldPose) override;
    void Resolve(Vec2 anchoredPosition);
    void ResolveChildren();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    Vec2 size{100};
    Vec2 anchorPoint{0};
};

/// A component that needs a rectangle, and brings one.
class Widget : public Component {
public:
    RectTransform& Frame() const { return *frame; }

protected:
    void OnAdded() override { frame = Owner().GetOrAdd<RectTransform>(); }

private:
    Ref<RectTransform> frame;
};

}  // namespace Engine

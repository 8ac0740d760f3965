/*
 * Turns anchors, pivot and size delta into a size and a local position, and converts points and
 * boxes between a rectangle's own space and the screen. The setters store their inputs and go
 * through Resolve, save SetAnchoredPosition, which only moves the object. Resolve reads the
 * parent's finished rectangle and then hands the change down to the children, so a parent has to
 * be settled before them. The conversions go through the main camera when the canvas stands in the
 * world.
 */
#include "engine/ui/RectTransform.h"

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

/// The camera through which a rectangle is seen; empty when it lies on the screen.
Ref<Camera> CameraOf(const Object& object) {
    const auto canvas = object.GetInParents<Canvas>();
    return canvas && canvas->IsInWorld() ? Camera::Main() : nullptr;
}

}  // namespace

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 newSize) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = newSize;
    Resolve(offset);
    return *this;
}

RectTransform& RectTransform::PlaceCentered(Vec2 anchor, Vec2 offset, Vec2 newSize) {
    anchorMin = anchorMax = anchor;
    pivot = Anchor::Center;
    sizeDelta = newSize;
    // With the pivot in the middle, the offset has to make up for half the size. For anchor (0, 1)
    // and size 100 by 40 the shift is (50, -20), which puts the top left corner on the anchor.
    Resolve(offset + (Anchor::Center - anchor) * newSize);
    return *this;
}

RectTransform& RectTransform::Stretch(Vec4 margins) {
    const Vec2 low{margins.x, margins.y};
    const Vec2 high{margins.z, margins.w};
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    pivot = Anchor::Center;
    sizeDelta = -(low + high);
    // Margins of 10 left and 30 right take 40 off the width and move the middle by -10.
    Resolve((low - high) / 2.0f);
    return *this;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    // The argument is worked out before Resolve replaces anchorPoint, so the offset from the
    // anchors is kept and the object moves along with them.
    Resolve(AnchoredPosition());
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    Resolve(AnchoredPosition());
    return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition({anchorPoint + position, Owner().LocalPosition().z});
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta, delta) != delta) Resolve(AnchoredPosition());
    return *this;
}

Rect RectTransform::ScreenRect(Rect local) const {
    const Ref<Camera> camera = CameraOf(Owner());
    Bounds box;
    // All four corners are needed, since on a turned rectangle two opposite ones do not bound the
    // rest.
    for (Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec3 point = Owner().ToWorld({corner, 0});
        box.Add(camera ? camera->WorldToScreen(point) : point);
    }
    return camera && box.min.z <= 0 ? Rect{} : Rect{Vec2(box.min), Vec2(box.max)};
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
    const Ref<Camera> camera = CameraOf(Owner());
    const Vec3 scale = Owner().WorldScale();
    // A scale of zero cannot be inverted; the infinite point counts as a miss.
    if (scale.x == 0 || scale.y == 0) return Vec2(Infinity);
    if (!camera) return Vec2(Owner().ToLocal({point, Position().z}));

    const Ray ray = camera->ScreenRay(point);
    // How far along the ray it meets the plane through the object, with Forward as the normal. At
    // 0 or less the plane is not ahead of the camera.
    const float distance =
        glm::dot(Position() - ray.origin, Owner().Forward()) / glm::dot(ray.direction, Owner().Forward());
    return distance > 0 ? Vec2(Owner().ToLocal(ray.At(distance))) : Vec2(Infinity);
}

void RectTransform::OnAdded() { Resolve(Vec2(Owner().LocalPosition())); }

void RectTransform::OnParentChanged(bool keptWorldPose) {
    const Vec3 local = Owner().LocalPosition();
    Resolve(AnchoredPosition());
    // Resolve has fitted the size to the new parent but also moved the object by its anchors, so
    // the saved position is put back.
    if (keptWorldPose) Owner().SetLocalPosition(local);
}

void RectTransform::Resolve(Vec2 anchoredPosition) {
    const ObjectRef parent = Owner().Parent();
    const RectTransform* frame = parent ? parent->Peek<RectTransform>() : nullptr;
    const Rect outer = frame ? frame->LocalRect() : Rect{};
    size = (anchorMax - anchorMin) * outer.Size() + sizeDelta;
    anchorPoint = outer.min + outer.Size() * glm::mix(anchorMin, anchorMax, pivot);
    SetAnchoredPosition(anchoredPosition);
    ResolveChildren();
}

void RectTransform::ResolveChildren() {
    Owner().ForEachChild([](const Object& child) {
        if (auto* frame = child.Peek<RectTransform>()) frame->Resolve(frame->AnchoredPosition());
    });
}

}  // namespace Engine

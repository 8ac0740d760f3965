#include "engine/ui/Canvas.h"

#include "engine/base/Run.h"
#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <utility>

namespace Engine {

std::vector<Ref<Canvas>> Canvas::OnScreen() {
    auto canvases = Roster<Canvas>::All();
    std::erase_if(canvases, [](Ref<Canvas> canvas) { return canvas->IsInWorld(); });
    std::ranges::stable_sort(canvases, {}, [](Ref<Canvas> canvas) { return canvas->sortingOrder; });
    return canvases;
}

void Canvas::LayOutAll() {
    for (Ref<Canvas> canvas : Roster<Canvas>::All()) canvas->Fit();
    // Children wake after their parents, and an outer layout needs the sizes of those inside it.
    const auto& layouts = Roster<Layout>::All();
    std::for_each(layouts.rbegin(), layouts.rend(), [](Ref<Layout> layout) { layout->Arrange(); });
}

void Canvas::OnAdded() {
    Widget::OnAdded();
    Fit();
}

void Canvas::OnEnable() {
    Roster<Canvas>::Join(this);
    Fit();
}

void Canvas::OnDisable() { Roster<Canvas>::Leave(this); }

void Canvas::Fit() {
    if (IsInWorld()) {
        const Ref<Camera> camera = Camera::Main();
        if (facesCamera && camera) {
            Owner().SetRotation(camera->Owner().Rotation());
            if (keepsClear) KeepClear(*camera);
        }
        if (fadesWithin > 0 && camera) FadeNear(*camera);
        return;
    }
    const bool isNested = Owner().Parent() && Owner().Parent()->GetInParents<Canvas>();
    if (isNested || (Frame().Size() == Screen::Size() && Vec2(Position()) == Screen::Size() / 2.0f)) return;
    Owner().IgnoreParentPose();
    Frame().Place(Anchor::Center, Vec2(0), Screen::Size());
    SetPosition({Screen::Size() / 2.0f, 0});
}

void Canvas::KeepClear(const Camera& camera) {
    // Back home first, unless something else has moved it since. Kept in the parent's space, so that one over a
    // walker goes along with him.
    if (Owner().LocalPosition() == placed) Owner().SetLocalPosition(home);
    home = placed = Owner().LocalPosition();
    const Vec3 point = camera.WorldToScreen(Owner().Position());
    if (point.z <= 0) return;
    const Rect own = Frame().ScreenRect();
    if (own.IsEmpty()) return;
    const float right = Screen::Size().x, middle = right / 2;
    float move = 0;
    const auto consider = [&move](float out) {
        if (std::abs(out) > std::abs(move)) move = out;
    };
    if (point.x < 0 || point.x > right) {
        // One over someone who has walked off the screen goes with him, rather than standing cut at its side.
        consider(point.x < 0 ? std::min(-own.max.x, 0.0f) : std::max(right - own.min.x, 0.0f));
    } else {
        for (Ref<Obstruction> obstruction : Roster<Obstruction>::All()) {
            const Rect rect = obstruction->Covered();
            if (rect.Intersection(own).IsEmpty()) continue;
            consider(rect.Center().x < middle ? rect.max.x - own.min.x : rect.min.x - own.max.x);
        }
        consider(own.min.x < 0 ? -own.min.x : std::min(right - own.max.x, 0.0f));
    }
    if (move == 0) return;
    // The canvas faces the camera, so its width on the screen and in the world give the scale at its depth.
    const float metresPerUnit = Frame().Size().x * Owner().WorldScale().x / own.Size().x;
    Owner().SetPosition(Owner().Position() + camera.Owner().Right() * (move * metresPerUnit));
    placed = Owner().LocalPosition();
}

void Canvas::FadeNear(const Camera& camera) {
    const float distance = camera.WorldToScreen(Owner().Position()).z;
    const float alpha = Clamp01(2 * distance / fadesWithin - 1);
    auto group = Owner().GetOrAdd<CanvasGroup>();
    group->blocksPointer = false;
    group->alpha = alpha;
}

Rect Obstruction::Covered() {
    Rect covered = Frame().ScreenRect();
    Owner().Visit([&covered](const Object& object) {
        const Graphic* graphic = object.Peek<Graphic>();
        if (!graphic || !object.IsActive() || !graphic->IsEnabled() || graphic->color.a == 0) return;
        const Rect drawn = graphic->Frame().ScreenRect();
        covered = {glm::min(covered.min, drawn.min), glm::max(covered.max, drawn.max)};
    });
    // An edge goes out at once and comes back only once it has come back far.
    for (int axis = 0; axis < 2; axis++) {
        float& min = settled.min[axis];
        float& max = settled.max[axis];
        if (covered.min[axis] < min || covered.min[axis] > min + Settle) min = covered.min[axis];
        if (covered.max[axis] > max || covered.max[axis] < max - Settle) max = covered.max[axis];
    }
    return settled;
}

bool Obstruction::AnyCovers(const Rect& area) {
    return std::ranges::any_of(Roster<Obstruction>::All(), [&area](Ref<Obstruction> obstruction) {
        return !obstruction->Covered().Intersection(area).IsEmpty();
    });
}

void Obstruction::OnEnable() {
    Roster<Obstruction>::Join(this);
    // Inside out, so that the first measure takes every edge as it finds it.
    settled = {Vec2(Infinity), Vec2(-Infinity)};
}

void Obstruction::OnDisable() { Roster<Obstruction>::Leave(this); }

void GrowsWithHeight::Grow() {
    const float taller = Screen::Size().y / Screen::ReferenceSize.y;
    const float scale = std::clamp(taller, 1.0f, most);
    if (Owner().LocalScale().x != scale) Owner().SetLocalScale(scale);
}

}  // namespace Engine

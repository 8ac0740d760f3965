#include "engine/ui/Canvas.h"

#include "engine/base/Run.h"
#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// The box round what it draws on the screen, with each label only as wide and high as its text.
Rect Drawn(const Object& root) {
    Rect drawn{Vec2(Infinity), Vec2(-Infinity)};
    root.Visit([&drawn](const Object& object) {
        const Graphic* graphic = object.Peek<Graphic>();
        if (!graphic || !object.IsActive() || !graphic->IsEnabled() || graphic->color.a == 0) return;
        Rect rect = graphic->Frame().ScreenRect();
        if (const Label* label = object.Peek<Label>()) {
            if (label->text.empty()) return;
            const Vec2 scale = rect.Size() / glm::max(graphic->Frame().Size(), Vec2(1e-6f));
            const Vec2 size = glm::min(label->TextSize() * scale, rect.Size());
            rect.min += (rect.Size() - size) * label->alignment;
            rect.max = rect.min + size;
        }
        drawn = {glm::min(drawn.min, rect.min), glm::max(drawn.max, rect.max)};
    });
    return drawn;
}

}  // namespace

std::vector<Ref<Canvas>> Canvas::OnScreen() {
    auto canvases = Roster<Canvas>::All();
    std::erase_if(canvases, [](Ref<Canvas> canvas) { return canvas->IsInWorld(); });
    std::ranges::stable_sort(canvases, {}, [](Ref<Canvas> canvas) { return canvas->sortingOrder; });
    return canvases;
}

void Canvas::LayOutAll() {
    for (Ref<Canvas> canvas : Roster<Canvas>::All()) canvas->Fit();
    if (const Ref<Camera> camera = Camera::Main()) KeepApart(*camera);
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
        if (keepsClear || staysApart) GoHome();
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

void Canvas::GoHome() {
    // Kept in the parent's space, so that one over a walker goes along with him.
    if (Owner().LocalPosition() == placed) Owner().SetLocalPosition(home);
    home = placed = Owner().LocalPosition();
}

void Canvas::KeepClear(const Camera& camera) {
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

void Canvas::KeepApart(const Camera& camera) {
    std::vector<std::pair<float, Ref<Canvas>>> standing;
    for (Ref<Canvas> canvas : Roster<Canvas>::All()) {
        if (!canvas->IsInWorld() || !canvas->staysApart) continue;
        // One that has faded out near the camera takes no room.
        const CanvasGroup* look = canvas->Owner().Peek<CanvasGroup>();
        const float depth = camera.WorldToScreen(canvas->Owner().Position()).z;
        if (depth > 0 && (!look || look->alpha > 0) && !Drawn(canvas->Owner()).IsEmpty())
            standing.emplace_back(depth, canvas);
    }
    std::ranges::stable_sort(standing, {}, [](const auto& entry) { return entry.first; });
    std::vector<Rect> taken;
    for (const auto& [depth, canvas] : standing) {
        const Rect own = Drawn(canvas->Owner());
        // Up past each that it meets, until it meets none; it can meet each at most once on the way.
        float lift = 0;
        for (std::size_t pass = 0; pass < taken.size(); ++pass) {
            const Rect raised{own.min + Vec2(0, lift), own.max + Vec2(0, lift)};
            const auto met =
                std::ranges::find_if(taken, [&](const Rect& r) { return !r.Intersection(raised).IsEmpty(); });
            if (met == taken.end()) break;
            lift = met->max.y - own.min.y;
        }
        taken.push_back({own.min + Vec2(0, lift), own.max + Vec2(0, lift)});
        if (lift == 0) continue;
        Object& owner = canvas->Owner();
        const float metresPerUnit =
            canvas->Frame().Size().x * owner.WorldScale().x / canvas->Frame().ScreenRect().Size().x;
        owner.SetPosition(owner.Position() + camera.Owner().Up() * (lift * metresPerUnit));
        canvas->placed = owner.LocalPosition();
    }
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

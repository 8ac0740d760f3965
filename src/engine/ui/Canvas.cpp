#include "engine/ui/Canvas.h"

#include "engine/base/Run.h"
#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Layout.h"

#include <algorithm>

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
        if (facesCamera && Camera::Main()) Owner().SetRotation(Camera::Main()->Owner().Rotation());
        return;
    }
    const bool isNested = Owner().Parent() && Owner().Parent()->GetInParents<Canvas>();
    if (isNested || (Frame().Size() == Screen::Size() && Vec2(Position()) == Screen::Size() / 2.0f)) return;
    Owner().IgnoreParentPose();
    Frame().Place(Anchor::Center, Vec2(0), Screen::Size());
    SetPosition({Screen::Size() / 2.0f, 0});
}

}  // namespace Engine

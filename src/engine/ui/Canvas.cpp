#include "engine/ui/Canvas.h"

#include "engine/base/Run.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace Engine {

Rect Drawn(const Object& root, float faintest) {
    Rect drawn{Vec2(Infinity), Vec2(-Infinity)};
    root.Visit([&drawn, faintest](const Object& object) {
        const Graphic* graphic = object.Peek<Graphic>();
        if (!graphic || !object.IsActive() || !graphic->IsEnabled() || graphic->color.a <= faintest) return;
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

namespace {

void CollectDrawnAt(const Object& object, Vec2 point, float faintest, float alpha, std::vector<Ref<Graphic>>& drawn) {
    if (const auto* group = object.Peek<CanvasGroup>()) alpha *= Clamp01(group->alpha);
    if (alpha <= 0) return;
    if (const auto* mask = object.Peek<Mask>(); mask && !mask->Frame().ContainsScreenPoint(point)) return;
    if (Graphic* graphic = object.Peek<Graphic>(); graphic && graphic->IsEnabled() &&
                                                   graphic->color.a * alpha > faintest &&
                                                   graphic->Frame().ContainsScreenPoint(point)) {
        const Label* label = object.Peek<Label>();
        const Vec2 local = graphic->Frame().ScreenToLocal(point);
        if (!label || (!label->text.empty() && label->TextRect().Contains(local))) drawn.emplace_back(graphic);
    }
    object.ForEachChild([&](const Object& child) {
        if (child.IsActiveSelf() && !child.Peek<Canvas>()) CollectDrawnAt(child, point, faintest, alpha, drawn);
    });
}

}  // namespace

std::vector<Ref<Graphic>> DrawnAt(Vec2 point, float faintest) {
    std::vector<Ref<Graphic>> drawn;
    for (Ref<Canvas> canvas : Canvas::OnScreen()) {
        float alpha = 1;
        for (ObjectRef above = canvas->Owner().Parent(); above; above = above->Parent())
            if (const auto* group = above->Peek<CanvasGroup>()) alpha *= Clamp01(group->alpha);
        CollectDrawnAt(canvas->Owner(), point, faintest, alpha, drawn);
    }
    return drawn;
}

namespace {

/// What fades for being cut goes quickly, so that it is hardly seen cut, and comes back gently.
constexpr float FadeOutSeconds = 0.15f;
constexpr float FadeInSeconds = 0.3f;

/// How far something that moved by `step` since the last step goes on by the time what it meets has faded out, and a
/// step more, for the step in which that starts to fade.
Vec2 TravelWhileFading(Vec2 step) { return step * (FadeOutSeconds / Time::UnscaledDelta() + 1); }

/// How much farther than just out from under a panel a name over a head goes, so that rounding never leaves them
/// touching.
constexpr float Hair = 0.5f;

float Faded(float shown, bool isClear) {
    return MoveTowards(shown, isClear ? 1.0f : 0.0f,
                       Time::UnscaledDelta() / (isClear ? FadeInSeconds : FadeOutSeconds));
}

}  // namespace

std::vector<Ref<Canvas>> Canvas::OnScreen() {
    auto canvases = Roster<Canvas>::All();
    std::erase_if(canvases, [](Ref<Canvas> canvas) { return canvas->IsInWorld(); });
    std::ranges::stable_sort(canvases, {}, [](Ref<Canvas> canvas) { return canvas->sortingOrder; });
    return canvases;
}

void Canvas::LayOutAll() {
    Obstruction::Remeasure();
    for (Ref<Canvas> canvas : Roster<Canvas>::All()) canvas->Fit();
    if (const Ref<Camera> camera = Camera::Main()) KeepApart(*camera);
    // Children wake after their parents, and an outer layout needs the sizes of those inside it.
    const auto& layouts = Roster<Layout>::All();
    std::for_each(layouts.rbegin(), layouts.rend(), [](Ref<Layout> layout) { layout->Arrange(); });
    ShowsWhole::JudgeAll();
}

void Canvas::OnAdded() {
    Widget::OnAdded();
    Fit();
}

void Canvas::OnEnable() {
    Roster<Canvas>::Join(this);
    lastDrawn = {};
    shownClear = -1;
    Fit();
}

void Canvas::OnDisable() { Roster<Canvas>::Leave(this); }

void Canvas::Fit() {
    if (IsInWorld()) {
        const Ref<Camera> camera = Camera::Main();
        if (keepsClear || staysApart) GoHome();
        bool isClear = true;
        if (facesCamera && camera) {
            Owner().SetRotation(camera->Owner().Rotation());
            if (keepsClear) isClear = KeepClear(*camera);
        }
        if (camera && leastScale > 0) KeepLegible();
        if (camera && (fadesWithin > 0 || fadesBelow > 0 || (facesCamera && keepsClear))) Fade(*camera, isClear);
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

void Canvas::KeepLegible() {
    // Measured at the scale that it was given, so that its growth never feeds back into itself.
    if (Owner().LocalScale() != grownScale) madeScale = Owner().LocalScale();
    Owner().SetLocalScale(madeScale);
    const float drawn = ShownPerUnit();
    grownScale = drawn > 0 && drawn < leastScale ? madeScale * (leastScale / drawn) : madeScale;
    Owner().SetLocalScale(grownScale);
}

bool Canvas::KeepClear(const Camera& camera) {
    const Vec3 point = camera.WorldToScreen(Owner().Position());
    if (point.z <= 0) return true;
    const Rect own = Frame().ScreenRect();
    if (own.IsEmpty()) return true;
    // A panel must not hide what it draws, as a short name in a wide tag, which stands well inside its frame: by its
    // frame, one over a walker beside a panel would slide off over someone else.
    Rect drawn = Drawn(Owner());
    if (drawn.IsEmpty()) drawn = own;
    bool isClear = true;
    const float right = Screen::Size().x;
    Vec2 move{0};
    if (point.x < 0 || point.x > right) {
        // One over someone who has walked off the screen goes with him, rather than standing cut at its side.
        move.x = point.x < 0 ? std::min(-own.max.x, 0.0f) : std::max(right - own.min.x, 0.0f);
    } else {
        const std::vector<Rect> covered = Obstruction::AllCovered(), drifting = Obstruction::AllDrifting();
        isClear = KeepOut(drawn, covered, drifting, move);
        // One that has faded comes back only with room to spare, as scenery does, so that it neither shows again
        // crammed against what hid it nor blinks in and out as its carrier sways at the edge.
        if (isClear && shownClear < 1) {
            const Vec2 spare(ShowsWhole::Clearance);
            Vec2 unused{0};
            isClear = KeepOut({drawn.min - spare, drawn.max + spare}, covered, drifting, unused);
        }
        // Where it will stand by the time it has faded out, if it goes on across the screen as it went since the last
        // step: one that could not keep clear of what it is coming to starts to fade now, so that it is gone by the
        // time it gets there rather than fade out over it. A jump farther than its own size is a cut of the camera.
        const Vec2 step = lastDrawn.IsEmpty() ? Vec2(0) : drawn.Center() - lastDrawn.Center();
        const Vec2 size = drawn.Size();
        if (isClear && step != Vec2(0) && Time::UnscaledDelta() > 0 && glm::length(step) < std::max(size.x, size.y)) {
            // On the way too, by no more than half its height at a time.
            const Vec2 travel = TravelWhileFading(step);
            constexpr int MostLooks = 16;
            const int looks =
                std::clamp(int(std::ceil(2 * glm::length(travel) / std::min(size.x, size.y))), 1, MostLooks);
            for (int look = 1; look <= looks && isClear; ++look) {
                const Vec2 ahead = travel * (float(look) / float(looks));
                Vec2 unused{0};
                isClear = KeepOut({drawn.min + ahead, drawn.max + ahead}, covered, drifting, unused);
            }
        }
    }
    lastDrawn = drawn;
    if (move == Vec2(0)) return isClear;
    // The canvas faces the camera, so its width on the screen and in the world give the scale at its depth.
    const float metresPerUnit = Frame().Size().x * Owner().WorldScale().x / own.Size().x;
    const Object& eye = camera.Owner();
    Owner().SetPosition(Owner().Position() + (eye.Right() * move.x + eye.Up() * move.y) * metresPerUnit);
    placed = Owner().LocalPosition();
    return isClear;
}

bool Canvas::KeepOut(const Rect& drawn, const std::vector<Rect>& covered, const std::vector<Rect>& drifting,
                     Vec2& move) {
    const float right = Screen::Size().x, middle = right / 2;
    bool isClear = true;
    const auto consider = [&move](float out) {
        if (std::abs(out) > std::abs(move.x)) move.x = out;
    };
    for (const Rect& rect : covered) {
        if (rect.Intersection(drawn).IsEmpty()) continue;
        const float out = rect.Center().x < middle ? rect.max.x + Hair - drawn.min.x : rect.min.x - Hair - drawn.max.x;
        // Up by as much as its own height still reads as the name of whoever stands below, over the top of what
        // hides him, where the screen has room for it.
        const float up = rect.max.y + Hair - drawn.min.y;
        const bool mayRise = up <= drawn.Size().y && drawn.max.y + up <= Screen::Size().y;
        // Farther out, it would no longer stand over what carries it, and might read as something else's.
        if (std::abs(out) <= drawn.Size().x / 2 && (!mayRise || std::abs(out) <= up))
            consider(out);
        else if (mayRise)
            move.y = std::max(move.y, up);
        else
            isClear = false;
    }
    // In from a side by what it draws too: a short name in a wide tag beside it need not leave whoever carries it.
    consider(drawn.min.x < 0 ? -drawn.min.x : std::min(right - drawn.max.x, 0.0f));
    // Risen and moved aside too, it would stand over nobody in particular.
    if (move.y > 0 && move.x != 0) return false;
    const Rect moved{drawn.min + move, drawn.max + move};
    const auto meets = [&moved](const Rect& rect) { return !rect.Intersection(moved).IsEmpty(); };
    // Come in from a side, it may have come under something that stands there: it cannot be both, so it fades. Under
    // one that drifts, it fades wherever it stands.
    return isClear && (move == Vec2(0) || std::ranges::none_of(covered, meets)) &&
           std::ranges::none_of(drifting, meets);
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

void Canvas::Fade(const Camera& camera, bool isClear) {
    // One that shows anew starts as it stands.
    shownClear = shownClear < 0 ? float(isClear) : Faded(shownClear, isClear);
    float alpha = shownClear;
    auto group = Owner().GetOrAdd<CanvasGroup>();
    if (fadesWithin > 0) {
        const float distance = camera.WorldToScreen(Owner().Position()).z;
        alpha *= Clamp01(2 * distance / fadesWithin - 1);
        group->blocksPointer = false;
    }
    if (fadesBelow > 0) {
        // Over a short span of sizes rather than at once, so that it does not blink as its carrier walks to and fro.
        constexpr float Span = 0.15f;
        alpha *= Clamp01((LetterSize() / fadesBelow - 1) / Span + 1);
        group->blocksPointer = false;
    }
    group->alpha = alpha;
}

float Canvas::ShownPerUnit() const {
    const float height = Frame().Size().y;
    return height > 0 ? Frame().ScreenRect().Size().y / height : 0;
}

float Canvas::LetterSize() const {
    const Ref<Label> label = Owner().GetInChildren<Label>();
    if (!label || Frame().Size().y <= 0) return Infinity;
    return label->fontSize * label->Owner().WorldScale().y / Owner().WorldScale().y * ShownPerUnit();
}

void ShowsWhole::JudgeAll() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Nearest first, so that each knows the faces that show in front of it.
    std::vector<std::tuple<float, Ref<ShowsWhole>, Rect>> standing;
    for (Ref<ShowsWhole> scenery : Roster<ShowsWhole>::All())
        standing.emplace_back(camera->WorldToScreen(scenery->Owner().Position()).z, scenery,
                              scenery->FaceOnScreen(*camera));
    std::ranges::stable_sort(standing, {}, [](const auto& entry) { return std::get<0>(entry); });
    std::vector<Rect> nearer;
    for (auto& [depth, scenery, rect] : standing) {
        bool isWhole = !rect.IsEmpty();
        if (isWhole) {
            // Where it will stand by the time it has faded out, if it goes on as it went since the last step.
            Rect ahead = rect;
            const Vec2 step = scenery->lastFace.IsEmpty() ? Vec2(0) : rect.Center() - scenery->lastFace.Center();
            // A jump farther than its own size is a cut of the camera, which says nothing of where it is going.
            if (scenery->shown >= 0 && glm::all(glm::lessThan(glm::abs(step), rect.Size()))) {
                const Vec2 travel = step * (FadeOutSeconds / Time::UnscaledDelta());
                ahead = {glm::min(rect.min, rect.min + travel), glm::max(rect.max, rect.max + travel)};
            }
            isWhole = scenery->IsClear(ahead, nearer);
        }
        scenery->lastFace = rect;
        scenery->Show(scenery->shown < 0 ? float(isWhole) : Faded(scenery->shown, isWhole));
        if (scenery->shown > 0 && !rect.IsEmpty()) nearer.push_back(rect);
    }
}

void ShowsWhole::OnEnable() { Roster<ShowsWhole>::Join(this); }
void ShowsWhole::OnDisable() { Roster<ShowsWhole>::Leave(this); }

Rect ShowsWhole::FaceOnScreen(const Camera& camera) const {
    if (face.IsEmpty()) {
        // What reads is the text, which may stand well inside its frame.
        const Ref<Label> label = Owner().GetInChildren<Label>();
        return label ? label->Frame().ScreenRect(label->TextRect()) : RectTransform::Of(&Owner()).ScreenRect();
    }
    Bounds box;
    for (Vec2 corner : {face.min, face.max, Vec2(face.min.x, face.max.y), Vec2(face.max.x, face.min.y)})
        box.Add(camera.WorldToScreen(Owner().ToWorld({corner, 0})));
    return box.min.z > 0 ? Rect{Vec2(box.min), Vec2(box.max)} : Rect{};
}

bool ShowsWhole::IsClear(const Rect& area, const std::vector<Rect>& nearer) const {
    // Once out, it must come clear by a little more before it comes back, so that it does not flicker as the camera
    // sways or as what is drawn beside a column pulses.
    const float margin = shown >= 0 && shown < 1 ? Clearance : 0;
    const Rect seen{area.min - margin, area.max + margin};
    if (seen.Intersection({Vec2(0), Screen::Size()}) != seen) return false;
    if (Obstruction::AnyDraws({seen.min - Clearance, seen.max + Clearance})) return false;
    return std::ranges::none_of(nearer, [&seen](const Rect& front) { return !front.Intersection(seen).IsEmpty(); });
}

void ShowsWhole::Show(float alpha) {
    if (alpha == shown) return;
    shown = alpha;
    for (Ref<MeshRenderer> renderer : Owner().GetAllInChildren<MeshRenderer>()) {
        renderer->material.color.a = alpha;
        renderer->SetEnabled(alpha > 0);
    }
    for (Ref<Canvas> canvas : Owner().GetAllInChildren<Canvas>())
        if (canvas->IsInWorld()) canvas->Owner().GetOrAdd<CanvasGroup>()->alpha = alpha;
}

Rect Obstruction::Covered() {
    const std::pair now{Time::FrameCount(), layouts};
    if (measured == now) return settled;
    const bool isNewStep = measured.first != now.first;
    measured = now;
    Rect covered = Frame().ScreenRect();
    Owner().Visit([&covered](const Object& object) {
        const Graphic* graphic = object.Peek<Graphic>();
        // What is drawn faintly, as a ripple that fades as it spreads, hides nothing.
        if (!graphic || !object.IsActive() || !graphic->IsEnabled() || graphic->color.a < FaintAlpha) return;
        const Rect drawn = graphic->Frame().ScreenRect();
        covered = {glm::min(covered.min, drawn.min), glm::max(covered.max, drawn.max)};
    });
    if (drifts) {
        if (isNewStep) before = at;
        at = covered;
        // A jump farther than its own size says nothing of where it is going.
        const Vec2 step = before.IsEmpty() ? Vec2(0) : at.Center() - before.Center();
        const bool isGoing = Time::UnscaledDelta() > 0 && glm::all(glm::lessThan(glm::abs(step), at.Size()));
        const Vec2 travel = isGoing ? TravelWhileFading(step) : Vec2(0);
        return settled = {glm::min(at.min, at.min + travel), glm::max(at.max, at.max + travel)};
    }
    // An edge goes out at once and comes back only once it has come back far.
    for (int axis = 0; axis < 2; axis++) {
        float& min = settled.min[axis];
        float& max = settled.max[axis];
        if (covered.min[axis] < min || covered.min[axis] > min + Settle) min = covered.min[axis];
        if (covered.max[axis] > max || covered.max[axis] < max - Settle) max = covered.max[axis];
    }
    return settled;
}

bool Obstruction::AnyDraws(const Rect& area) {
    return std::ranges::any_of(Roster<Obstruction>::All(), [&area](Ref<Obstruction> obstruction) {
        if (obstruction->drifts) return false;
        const Rect own = obstruction->Frame().ScreenRect(), drawn = Drawn(obstruction->Owner(), FaintAlpha);
        return !Rect{glm::min(own.min, drawn.min), glm::max(own.max, drawn.max)}.Intersection(area).IsEmpty();
    });
}

std::vector<Rect> Obstruction::AllThat(bool drift) {
    std::vector<Rect> covered;
    for (Ref<Obstruction> obstruction : Roster<Obstruction>::All())
        if (obstruction->drifts == drift) covered.push_back(obstruction->Covered());
    return covered;
}

std::vector<Rect> Obstruction::AllCovered() { return AllThat(false); }
std::vector<Rect> Obstruction::AllDrifting() { return AllThat(true); }

bool Obstruction::AnyCovers(const Rect& area) {
    return std::ranges::any_of(Roster<Obstruction>::All(), [&area](Ref<Obstruction> obstruction) {
        return !obstruction->drifts && !obstruction->Covered().Intersection(area).IsEmpty();
    });
}

void Obstruction::OnEnable() {
    Roster<Obstruction>::Join(this);
    // Inside out, so that the first measure takes every edge as it finds it.
    settled = {Vec2(Infinity), Vec2(-Infinity)};
    at = before = {};
    measured = {-1, -1};
}

void Obstruction::OnDisable() { Roster<Obstruction>::Leave(this); }

void GrowsWithHeight::Grow() {
    const float taller = Screen::Size().y / Screen::ReferenceSize.y;
    const float scale = std::clamp(taller, 1.0f, most);
    if (Owner().LocalScale().x != scale) Owner().SetLocalScale(scale);
}

}  // namespace Engine

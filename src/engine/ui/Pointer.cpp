/*
 * Turns touches into pointer and drag callbacks on interface objects. For each touch Dispatch()
 * finds what lies under it when it begins, remembers that as the finger's press, and then sends
 * down, drag, up and click to those same objects wherever the finger goes. Raycasts gather hits in
 * drawing order and reverse them, so the topmost comes first.
 */
#include "engine/ui/Pointer.h"

#include "engine/base/Run.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <map>

namespace Engine::Pointer {

namespace {

/// How far a finger moves, in screen units, before it drags.
constexpr float DragThreshold = 14;

struct Press {
    Vec2 start{0};
    ObjectRef pressed;
    ObjectRef dragged;
    bool isDragging = false;
    bool mayClick = true;
};

struct Presses {
    std::map<int, Press> byFinger;
};

template <class Handler> bool Handles(const Object& object) {
    // A disabled handler does not count, so the search goes on to the parents.
    return object.Peek<Handler>() && std::ranges::any_of(object.Components(), [](const auto& component) {
               return component->IsLive() && dynamic_cast<Handler*>(component.get());
           });
}

template <class Handler> ObjectRef NearestWith(ObjectRef object) {
    while (object && !Handles<Handler>(*object)) object = object->Parent();
    return object;
}

template <class Handler>
void Send(ObjectRef object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    // Goes by index and checks the object and the count anew each round, because a callback may
    // change the components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsLive()) Guard("a touch on " + object->Path(), [&] { (handler->*callback)(event); });
    }
}

bool Catches(const Object& object) {
    const auto* graphic = object.Peek<Graphic>();
    return (graphic && graphic->IsLive() && graphic->blocksPointer) || Handles<IPointerHandler>(object) ||
           Handles<IDragHandler>(object);
}

/// Adds the hits of one canvas in drawing order.
void Collect(const Object& object, Vec2 point, std::vector<ObjectRef>& hits) {
    // Leaving here skips the children too, as does a mask that the point is outside of.
    if (const auto* group = object.Peek<CanvasGroup>(); group && !group->blocksPointer) return;
    if (const auto* mask = object.Peek<Mask>(); mask && !mask->Frame().ContainsScreenPoint(point)) return;
    const auto* frame = object.Peek<RectTransform>();
    if (frame && Catches(object) && frame->ContainsScreenPoint(point)) hits.emplace_back(&object);
    object.ForEachChild([&](const Object& child) {
        // Nested canvases are left out, because RaycastAll goes through canvases one by one.
        if (child.IsActive() && !child.Peek<Canvas>()) Collect(child, point, hits);
    });
}

const Button* ButtonOf(ObjectRef hit) {
    const ObjectRef handler = NearestWith<IPointerHandler>(hit);
    return handler ? handler->Peek<Button>() : nullptr;
}

/// Puts first the topmost button beneath those on top that give way, when it can be clicked and the finger is on
/// its own rectangle, not only on something below it that stretches its reach.
void GiveWay(std::vector<ObjectRef>& hits, Vec2 point) {
    const auto yields = [](ObjectRef hit) {
        const Button* button = ButtonOf(hit);
        return button && button->givesWay;
    };
    const auto firm = std::ranges::find_if_not(hits, yields);
    if (firm == hits.begin() || firm == hits.end()) return;
    const Button* button = ButtonOf(*firm);
    // Moves the firm hit to the front and keeps the order of the rest: A, B, C, D with C firm
    // becomes C, A, B, D.
    if (button && button->CanBeClicked() && button->Frame().ContainsScreenPoint(point))
        std::rotate(hits.begin(), firm, firm + 1);
}

void Move(Press& press, const PointerEvent& event) {
    if (!press.dragged) return;
    PointerEvent drag = event;
    if (!press.isDragging) {
        if (glm::distance(event.position, press.start) < DragThreshold) return;
        press.isDragging = true;
        // The first drag carries all the travel since the press, so the threshold loses none:
        // steps of 6 and 10 in a line give 16.
        drag.delta = event.position - press.start;
        // A drag taken by another object, such as a list around a button, ends the button's press.
        // The reference is emptied first so that Release sends no second up. An object that
        // handles both, like a joystick, stays pressed.
        if (press.pressed != press.dragged)
            Send(std::exchange(press.pressed, {}), &IPointerHandler::OnPointerUp, event);
        press.mayClick = false;
        Send(press.dragged, &IDragHandler::OnBeginDrag, drag);
    }
    Send(press.dragged, &IDragHandler::OnDrag, drag);
}

/// Whether what was pressed has moved from under a finger that kept still, as on a popup that is still opening.
bool SlippedAway(const Press& press, Vec2 finger) {
    const auto* frame = press.pressed->Peek<RectTransform>();
    return frame && !frame->ContainsScreenPoint(finger) && glm::distance(finger, press.start) < DragThreshold;
}

void Release(const Press& press, const PointerEvent& event) {
    // Decided before the up callback, which might move or hide what lies under the finger. The
    // raycast is resolved to its handler, so letting go over a button's label still counts as the
    // button.
    const bool clicks = press.mayClick && press.pressed &&
                        (HandlerOf(Raycast(event.position)) == press.pressed || SlippedAway(press, event.position));
    Send(press.pressed, &IPointerHandler::OnPointerUp, event);
    if (clicks) Send(press.pressed, &IPointerHandler::OnPointerClick, event);
    if (press.isDragging) Send(press.dragged, &IDragHandler::OnEndDrag, event);
}

}  // namespace

std::vector<ObjectRef> RaycastAll(Vec2 point) {
    std::vector<Ref<Canvas>> canvases;
    if (const Ref<Camera> camera = Camera::Main()) {
        std::ranges::copy_if(Roster<Canvas>::All(), std::back_inserter(canvases),
                             [](auto c) { return c->IsInWorld(); });
        // Negated distances put the farthest first: 10 comes before 3. Screen canvases are added
        // after these and so end up on top once the hits are reversed.
        std::ranges::stable_sort(canvases, {},
                                 [&](auto c) { return -glm::distance(c->Position(), camera->Position()); });
    }
    std::ranges::copy(Canvas::OnScreen(), std::back_inserter(canvases));

    std::vector<ObjectRef> hits;
    for (Ref<Canvas> canvas : canvases) Collect(canvas->Owner(), point, hits);
    std::ranges::reverse(hits);
    GiveWay(hits, point);
    return hits;
}

ObjectRef Raycast(Vec2 point) {
    const auto hits = RaycastAll(point);
    return hits.empty() ? ObjectRef() : hits.front();
}

ObjectRef HandlerOf(ObjectRef hit) { return NearestWith<IPointerHandler>(hit); }

bool IsOverUi() { return !Input::Touches().empty() && Raycast(Input::Position()); }

// One group on the object or above it is enough to refuse; an inner group cannot switch it back
// on.
bool IsInteractable(ObjectRef object) {
    for (; object; object = object->Parent())
        if (const auto* group = object->Peek<CanvasGroup>(); group && !group->interactable) return false;
    return true;
}

void Dispatch() {
    auto& presses = PerRun<Presses>().byFinger;
    for (const Touch& touch : Input::Touches()) {
        Press& press = presses[touch.finger];
        if (touch.phase == TouchPhase::Began) {
            const ObjectRef hit = Raycast(touch.position);
            // Replaces whatever an earlier touch of the same finger left, so dragging and clicking
            // start afresh. The two handlers are sought separately and may be different objects.
            press = {touch.position, HandlerOf(hit), NearestWith<IDragHandler>(hit)};
        }
        const PointerEvent event{touch.finger, touch.position, touch.delta, press.start};
        if (touch.phase == TouchPhase::Began) Send(press.pressed, &IPointerHandler::OnPointerDown, event);
        // Comes before the release, so a last movement past the threshold still turns a click into
        // a drag.
        if (touch.delta != Vec2(0)) Move(press, event);
        if (touch.phase == TouchPhase::Ended) Release(press, event);
    }
}

}  // namespace Engine::Pointer

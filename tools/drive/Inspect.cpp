/*
 * Looks into the running game on behalf of the driver: finds objects by name, judges whether a
 * finger can reach them, lists the interface and sums up the figures. Find() is the base.
 * Require() turns a miss into a Failure, and Reach() and CanTap() both rely on Obstacle(), so they
 * agree on what can be touched. TakeStats() empties what Step() and Capture() have gathered.
 */
#include "drive/Run.h"
#include "engine/base/Run.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <numeric>

using namespace Engine;

namespace Drive {

namespace {

// Searches depth first. For "A/B" a child named A is searched for B; if that finds nothing, the
// whole "A/B" is tried again below the same child, so an A without a B does not end the search.
ObjectRef FindActive(const Object& parent, std::string_view name) {
    const std::size_t slash = name.find('/');
    ObjectRef found;
    parent.ForEachChild([&](const Object& child) {
        // An inactive child hides everything below it.
        if (found || !child.IsActive()) return;
        if (child.name == name.substr(0, slash))
            found = slash == name.npos ? &child : FindActive(child, name.substr(slash + 1));
        if (!found) found = FindActive(child, name);
    });
    return found;
}

Rect WholeScreen() { return {Vec2(0), Screen::Size()}; }

/// In screen units; far off the screen when it is behind the camera.
Vec2 MiddleOf(const Object& object) {
    // An empty frame has no middle to touch, so it gets a point off the screen.
    if (const auto frame = object.Get<RectTransform>())
        return frame->ScreenRect().IsEmpty() ? Vec2(-1) : frame->ScreenRect().Center();
    const auto collider = object.Get<Collider>();
    const Ref<Camera> camera = Camera::Main();
    // The collider's middle is preferred to the object's position. Without a camera z stays 0,
    // which counts as off the screen.
    const Vec3 seen =
        camera ? camera->WorldToScreen(collider ? collider->WorldBounds().Center() : object.Position()) : Vec3(0);
    return seen.z > 0 ? Vec2(seen) : Vec2(-1);
}

/// Why a finger cannot reach the object; empty when it can.
std::string Obstacle(ObjectRef object) {
    // Only the middle is tried, so an object covered just there counts as covered, and one with a
    // free middle as reachable.
    const Vec2 point = MiddleOf(*object);
    if (!WholeScreen().Contains(point)) return "is off screen";
    const ObjectRef hit = Pointer::Raycast(point);
    const ObjectRef handler = Pointer::HandlerOf(hit);
    const bool isInWorld = !object->Get<RectTransform>();
    const auto* surface = handler ? handler->Peek<IPointerHandler>() : nullptr;
    const bool isPassedOn = isInWorld && surface && surface->PassesToWorld();
    // The hit may be a part of the object, such as the text on a button, or the object may be a
    // part of what handles the touch. An object in the world is also reached when nothing is hit,
    // or when the surface in front passes touches on.
    const bool isReached =
        hit ? hit->IsWithin(*object) || (handler && object->IsWithin(*handler)) || isPassedOn : isInWorld;
    if (!isReached) return hit ? "is covered by " + hit->Path() : "takes no touches there";
    const auto button = handler ? handler->Get<Button>() : nullptr;
    return button && !button->CanBeClicked() ? "is disabled" : "";
}

bool IsVisible(const Widget& widget) {
    // Every mask on the way up cuts the visible part down, and a group with no opacity hides the
    // widget outright.
    Rect seen = widget.Frame().ScreenRect().Intersection(WholeScreen());
    for (ObjectRef above = &widget; above; above = above->Parent()) {
        if (const auto group = above->Get<CanvasGroup>(); group && group->alpha <= 0) return false;
        if (const auto mask = above->Get<Mask>()) seen = seen.Intersection(mask->Frame().ScreenRect());
    }
    return widget.IsLive() && !seen.IsEmpty();
}

PixelRect PixelsOf(const RectTransform& frame) {
    const Rect rect = frame.ScreenRect();
    // The corner is min.x and max.y because units count upwards, while the result is measured from
    // the top left.
    return PixelRect(glm::round(Vec4(ToPixels({rect.min.x, rect.max.y}), rect.Size() * Screen::PixelsPerUnit())));
}

// Picks by index from the sorted samples: of 200, the median is number 100 and the p99 number 198,
// counted from 0. Without samples all four values are 0.
Stats::Timing Summarise(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::ranges::sort(samples);
    const std::size_t count = samples.size();
    return {std::reduce(samples.begin(), samples.end()) / double(count), samples[count / 2], samples[count * 99 / 100],
            samples.back()};
}

double ResidentMiB() {
    double size = 0;
    double residentPages = 0;
    // The first two numbers are the total and the resident size, both in pages. If the file cannot
    // be read, the result is 0.
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

ObjectRef Driver::Find(const std::string& name) const {
    // Takes the first match in the order of the roots. The search begins below a root, so its own
    // name is not matched.
    for (ObjectRef root : Scenes::Roots())
        if (const ObjectRef found = FindActive(*root, name)) return found;
    return {};
}

ObjectRef Driver::Require(const std::string& name) const {
    const ObjectRef object = Find(name);
    if (!object) throw Failure(name + " is inactive or does not exist");
    return object;
}

Vec2 Driver::Reach(const std::string& name) const {
    const ObjectRef object = Require(name);
    if (const std::string obstacle = Obstacle(object); !obstacle.empty()) throw Failure(name + " " + obstacle);
    return MiddleOf(*object);
}

bool Driver::CanTap(const std::string& name) const {
    const ObjectRef object = Find(name);
    return object && Obstacle(object).empty();
}

std::string Driver::TextOf(const std::string& name) const {
    // Labels that are not live are passed over, and if none is left it is a Failure, not an empty
    // text.
    for (Ref<Label> label : Require(name)->GetAllInChildren<Label>())
        if (label->IsLive()) return label->PlainText();
    throw Failure(name + " shows no text");
}

// Unlike Reach(), it does not ask whether a finger gets there, so the object may be covered or
// disabled.
Vec2 Driver::PointOf(const std::string& name) const { return ToPixels(MiddleOf(*Require(name))); }

UiListing Driver::Ui() const {
    UiListing listing;
    for (Ref<Label> label : Scenes::FindAll<Label>())
        if (IsVisible(*label) && !label->text.empty())
            listing.labels.push_back(
                {label->Owner().Path(), label->PlainText(), PixelsOf(label->Frame()), label->Overflows()});

    // Controls are listed even when hidden or covered, with "reachable" telling them apart; labels
    // are listed only if visible.
    for (Ref<RectTransform> frame : Scenes::FindAll<RectTransform>()) {
        const Object& object = frame->Owner();
        const bool isControl = object.Peek<IPointerHandler>() || object.Peek<IDragHandler>();
        if (isControl) listing.controls.push_back({object.Path(), PixelsOf(*frame), Obstacle(&object).empty()});
    }
    return listing;
}

State Driver::GetState() const {
    // With no scene loaded, a default Scene supplies the index and address.
    const Scene newest = Scenes::Loaded().empty() ? Scene() : Scenes::Loaded().back();
    return {newest.index,  newest.address, Scenes::IsLoading(), Time::UnscaledNow() + run->secondsPaused,
            Time::Scale(), Faults::All()};
}

std::optional<PrefValue> Driver::Get(const std::string& key) const {
    const PrefValue* value = Service<PrefStore>().Find(key);
    // Copied out, so the answer does not depend on what later happens to the store.
    return value ? std::optional(*value) : std::nullopt;
}

Stats Driver::TakeStats() {
    const FrameStats heaviest = std::exchange(run->heaviestFrame, {});
    // Values in braces are evaluated from left to right, so the steps are counted before the next
    // line empties logicMs. The objects and the memory are as of now, not since the last call.
    return {int(run->logicMs.size()),
            Summarise(std::exchange(run->logicMs, {})),
            Summarise(std::exchange(run->drawMs, {})),
            std::exchange(run->longestFrameMs, 0),
            heaviest.drawCalls,
            heaviest.triangles,
            run->world.ObjectCount(),
            ResidentMiB()};
}

}  // namespace Drive

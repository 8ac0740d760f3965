/*
 * Holds the tree of a scene, in which a parent owns its children and components. A change of
 * switch or parent goes through MarkActive, which settles the activity of the whole branch, and
 * then through Component::Refresh, which runs the callbacks. World poses are worked out on demand:
 * setters change the local pose and mark the branch stale through InvalidatePose, and WorldMatrix
 * rebuilds from the nearest ancestor that is up to date. Destroy merely queues the object with the
 * SceneSystem.
 */
#include "engine/scene/Object.h"

#include "engine/base/Lazy.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneSystem.h"

#include <algorithm>

namespace Engine {

namespace {

/// Where a scale has collapsed to nothing, the value is left as it is.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] != 0) value[axis] /= scale[axis];
    return value;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

void Object::SetActive(bool active) {
    activeSelf = active;
    RefreshActive();
}

void Object::RefreshActive() {
    // The whole branch changes before any callback runs, so that each sees the final state.
    std::vector<Ref<Component>> affected;
    MarkActive(affected);
    // A callback may do away with a component further down the list, so each Ref is tested when
    // its turn comes.
    for (Ref<Component> component : affected)
        if (component) component->Refresh();
}

void Object::MarkActive(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf && !underConstruction && !dying && (!parent || parent->activeInScene);
    // Where the result is unchanged, nothing below can change either. Switching off a child of an
    // inactive parent alters just its own switch, and no callback runs.
    if (active == std::exchange(activeInScene, active)) return;
    for (const auto& component : components) affected.emplace_back(component.get());
    for (const auto& child : children) child->MarkActive(affected);
}

void Object::Destroy() {
    // The flag keeps a second call from queueing the object twice.
    if (!std::exchange(doomed, true)) SceneSystem::Get().QueueDestroy(*this);
}

ObjectRef Object::AddChild(std::string childName, Vec3 position) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    // Set directly, without MarkActive, as a new child has no components to notify.
    child.activeInScene = activeInScene;
    child.localPosition = position;
    return &child;
}

void Object::SetParent(ObjectRef newParent, bool keepWorldPose) {
    if (!newParent) newParent = SceneRoot();
    if (newParent.Peek() == parent) return;
    // The root of a scene has no parent and cannot be moved, and an object put below itself would
    // close a loop.
    if (!parent || newParent->IsWithin(*this))
        throw std::logic_error(fmt::format("cannot put {} below {}", Path(), newParent->Path()));

    // Read while the parent is still the old one; after the move the same calls would answer for
    // the new place.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    newParent->children.push_back(Detach());
    parent = newParent.Peek();
    InvalidatePose();
    if (keepWorldPose && !ignoresParentPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 below a parent of scale 4 becomes a local scale of 0.5.
        SetLocalScale(Unscaled(scale, parent->WorldScale()));
    }
    for (const auto& component : components) component->OnParentChanged(keepWorldPose);
    RefreshActive();
}

std::unique_ptr<Object> Object::Detach() {
    // Must come while the object still belongs to the old parent, whose count of clean children it
    // lowers. The parent pointer is left as it was, for the caller to change, and must not be
    // null.
    InvalidatePose();
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    return self;
}

ObjectRef Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return children[index].get();
}

std::vector<ObjectRef> Object::Children() const {
    std::vector<ObjectRef> list;
    list.reserve(children.size());
    // The copy lets a caller rearrange the children while it walks the list.
    for (const auto& child : children) list.emplace_back(child.get());
    return list;
}

void Object::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto self = Detach();
    // The index counts the siblings without this object: moving A to 1 in A, B, C leaves B, C and
    // then gives B, A, C. Larger values are clamped to the end.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

ObjectRef Object::SceneRoot() const { return parent ? parent->SceneRoot() : ObjectRef(this); }

ObjectRef Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        // When the rest of the path fails here, the loop goes on to later siblings of the same
        // name.
        if (ObjectRef found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

// Depth first: a match deep below the first child wins over the second child itself.
ObjectRef Object::FindBelow(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
        if (ObjectRef found = child->FindBelow(wanted)) return found;
    }
    return {};
}

// The root's name is left out below it: Knob in Door in the root Level gives "Door/Knob", which
// Find on the root accepts. The root itself gives "Level".
std::string Object::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

ObjectRef Object::Copy(ObjectRef newParent) const {
    if (!source) throw std::logic_error(Path() + " was not made from a template, so it cannot be copied");
    return source->Instantiate(newParent ? newParent : Parent(), [this](ObjectRef copy) {
        copy->SetLocalPose(localPosition, localRotation);
        copy->SetLocalScale(localScale);
        copy->SetActive(activeSelf);
    });
}

void Object::Adopt(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // A search made earlier may have stored a null that the new component would now answer. It is
    // cleared before OnAdded, which may search again.
    peeked.clear();
    // Owner() dereferences this pointer, so it is set before the first callback.
    added.ownerObject = this;
    added.OnAdded();
    if (activeInScene) added.Refresh();
}

void Object::Visit(const std::function<void(Object&)>& visit) const {
    // The Ref turns this const object into the mutable one that visit takes.
    visit(*ObjectRef(this));
    for (const auto& child : children) child->Visit(visit);
}

void Object::Prefetch() const {
    if (!Workers::AreRunning()) return;
    Visit([](const Object& object) {
        for (const auto& component : object.components) component->Prefetch();
    });
}

void Object::SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation); }

void Object::SetLocalRotation(Quat rotation) { SetLocalPose(localPosition, rotation); }

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    // An unchanged pose keeps the cached matrices of the branch and its PoseVersion.
    if (position == localPosition && rotation == localRotation) return;
    localPosition = position;
    localRotation = rotation;
    InvalidatePose();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) InvalidatePose();
}

Quat Object::Rotation() const {
    // Called for its side effect, which brings worldRotation up to date.
    WorldMatrix();
    return worldRotation;
}

Vec3 Object::WorldScale() const {
    // Turning and moving leave the scale alone, so it is found without building the matrix.
    if (!poseDirty) return worldScale;
    const Object* above = PoseParent();
    return above ? localScale * above->WorldScale() : localScale;
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(PoseParent() ? PoseParent()->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so the parent's rotation times the result
    // gives the wanted one again. Normalizing keeps rounding errors from building up.
    SetLocalRotation(PoseParent() ? glm::normalize(glm::conjugate(PoseParent()->Rotation()) * rotation) : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    const Object* above = PoseParent();
    if (!above) return SetLocalPose(position, rotation);
    SetLocalPose(above->ToLocal(position), glm::normalize(glm::conjugate(above->Rotation()) * rotation));
}

void Object::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

const Mat4& Object::WorldMatrix() const {
    if (!poseDirty) return worldMatrix;
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (const Object* above = PoseParent()) {
        // This call also refreshes the parent's worldRotation and worldScale, so it must come
        // before the two lines that read them.
        worldMatrix = above->WorldMatrix() * worldMatrix;
        worldRotation = above->worldRotation * localRotation;
        worldScale = localScale * above->worldScale;
    }
    poseDirty = false;
    // Counted even when the parent's pose is ignored, since InvalidatePose takes it off again in
    // either case.
    if (parent) ++parent->cleanChildren;
    ++poseVersion;
    return worldMatrix;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const { return TransformPoint(WorldToLocal(), worldPoint); }

const Mat4& Object::WorldToLocal() const {
    if (std::exchange(worldToLocalVersion, PoseVersion()) == poseVersion) return worldToLocal;
    worldToLocal = Uncompose(localPosition, localRotation, localScale);
    // The inverse of parent times local is the local inverse times the parent's inverse, hence the
    // reversed order.
    if (const Object* above = PoseParent()) worldToLocal = worldToLocal * above->WorldToLocal();
    return worldToLocal;
}

std::uint32_t Object::PoseVersion() const {
    WorldMatrix();
    return poseVersion;
}

void Object::IgnoreParentPose() {
    // The local pose is not converted: an object at (1, 0, 0) below an unturned, unscaled parent
    // at (10, 0, 0) jumps from (11, 0, 0) to (1, 0, 0).
    ignoresParentPose = true;
    InvalidatePose();
}

void Object::InvalidatePose() {
    // All that hangs from a stale object is stale already, and so is all that hangs from a stale child.
    if (std::exchange(poseDirty, true)) return;
    // Pairs with the increment in WorldMatrix. A count that fell too low would end the descent
    // early and leave children with outdated poses.
    if (parent) --parent->cleanChildren;
    if (cleanChildren == 0) return;
    for (const auto& child : children) child->InvalidatePose();
}

}  // namespace Engine

#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Template;

/// A node of a scene: a name, a place, components and children, which it owns.
/// A search for `T` matches any component that is a `T`, and includes inactive objects.
class Object final : public Tracked {
public:
    ~Object() override;

    std::string name;
    std::string tag;
    int layer = 0;  ///< 0 to 31, for physics masks.

    // Activation

    void SetActive(bool active);
    /// This object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Active, and so are all its ancestors.
    bool IsActive() const { return activeInScene; }
    /// Destroys it and all below it at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed || (parent && parent->IsBeingDestroyed()); }

    // Hierarchy

    ObjectRef AddChild(std::string childName, Vec3 position = Vec3(0));
    /// A new child that carries a `T`.
    template <class T> Ref<T> AddChild(std::string childName, Vec3 position = Vec3(0)) {
        return AddChild(std::move(childName), position)->Add<T>();
    }
    /// Empty for the root of a scene.
    ObjectRef Parent() const { return parent; }
    /// An empty parent means the root of the object's scene.
    void SetParent(ObjectRef newParent, bool keepWorldPose = true);
    int ChildCount() const { return int(children.size()); }
    ObjectRef Child(int index) const;
    std::vector<ObjectRef> Children() const;
    /// Without a copy of the list: `visit` must leave the hierarchy alone.
    template <class Visitor> void ForEachChild(Visitor&& visit) const {
        for (const auto& child : children) visit(*child);
    }
    void DestroyChildren();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsWithin(const Object& ancestor) const;  ///< True also for the ancestor itself.
    ObjectRef SceneRoot() const;
    /// By names joined with '/', each a direct child of the one before.
    ObjectRef Find(std::string_view path) const;
    /// The first object of this name at any depth.
    ObjectRef FindBelow(std::string_view wanted) const;
    /// Names from the top of the scene down, joined with '/'.
    std::string Path() const;
    /// Builds this object's template again beside it, with its local pose and active switch.
    /// Only an object made by Instantiate can be copied.
    ObjectRef Copy(ObjectRef newParent = {}) const;

    // Components

    /// On an active object of a running scene the component wakes inside this call.
    template <class T, class... Args> Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> added = component.get();
        Adopt(std::move(component));
        return added;
    }
    /// For interfaces, which a Ref cannot name, and for hot loops. Use the pointer at once.
    template <class T> T* Peek() const {
        for (const auto& [type, match] : peeked)
            if (type == &typeid(T)) return static_cast<T*>(match);
        T* match = nullptr;
        for (const auto& component : components) {
            match = dynamic_cast<T*>(component.get());
            if (match) break;
        }
        peeked.emplace_back(&typeid(T), match);
        return match;
    }
    template <class T> Ref<T> Get() const { return Peek<T>(); }
    template <class T> Ref<T> GetOrAdd() { return Peek<T>() ? Get<T>() : Add<T>(); }
    /// Searches this object first, then upward.
    template <class T> Ref<T> GetInParents() const {
        return Peek<T>() || !parent ? Get<T>() : parent->GetInParents<T>();
    }
    /// Searches this object first, then downward, depth first.
    template <class T> Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->template GetInChildren<T>();
        return found;
    }
    template <class T> std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> found;
        Visit([&](const Object& object) {
            for (const auto& component : object.components)
                if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Visits this object and all below it, parents first; `visit` must leave the hierarchy alone.
    void Visit(const std::function<void(Object&)>& visit) const;
    /// Starts building, in the background, all that this object and those below it will draw.
    void Prefetch() const;

    // Place

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    float Yaw() const { return EulerAngles(Rotation()).y; }
    Vec3 Forward() const { return Rotation() * AxisZ; }
    Vec3 Right() const { return Rotation() * AxisX; }
    Vec3 Up() const { return Rotation() * AxisY; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Both at once, which costs half as much as one after the other.
    void SetPose(Vec3 position, Quat rotation);
    void SetYaw(float degrees) { SetRotation(Euler(0, degrees, 0)); }
    /// Turns +z toward a point; does nothing when already there.
    void LookAt(Vec3 point);

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world pose does.
    std::uint32_t PoseVersion() const;
    /// Makes the local pose the world pose: the object still follows its parent's activation and life.
    void IgnoreParentPose();

private:
    friend class Component;
    friend class SceneSystem;
    friend class Template;

    explicit Object(std::string name);
    void Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void MarkActive(std::vector<Ref<Component>>& affected);
    void InvalidatePose();
    const Object* PoseParent() const { return ignoresParentPose ? nullptr : parent; }
    /// The inverse of the chain of poses down to this object, built from its parent's.
    const Mat4& WorldToLocal() const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    /// What each type of search found, until the components change: a cast is slow.
    mutable std::vector<std::pair<const std::type_info*, void*>> peeked;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<const Template> source;

    bool activeSelf = true;
    bool activeInScene = false;
    bool underConstruction = false;
    bool doomed = false;
    bool dying = false;
    bool ignoresParentPose = false;

    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    mutable bool poseDirty = true;
    /// Of its children, those whose pose is worked out, which alone an invalidation has to go down to.
    mutable std::uint32_t cleanChildren = 0;
    mutable std::uint32_t poseVersion = 0;
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation = NoRotation;
    mutable Vec3 worldScale{1};
    mutable Mat4 worldToLocal{1};
    mutable std::uint32_t worldToLocalVersion = 0;  ///< The pose version it was built for; poses count from 1.
};

}  // namespace Engine

#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// A recipe for an object. The builder fills a fresh object; nothing in it wakes until the builder returns.
class Template {
public:
    using Builder = std::function<void(ObjectRef)>;

    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return recipe != nullptr; }
    const std::string& Name() const;
    /// Copies of one template share an identity, so it can key a map.
    const void* Identity() const { return recipe.get(); }
    bool operator==(const Template&) const = default;

    /// Builds it under `parent`, or in the newest scene, with the local pose that the builder gave it.
    /// `adjust` runs after the builder and before anything wakes. Throws for an empty template.
    ObjectRef Instantiate(ObjectRef parent = {}, const Builder& adjust = {}) const;
    /// The same at a world pose.
    ObjectRef Instantiate(Vec3 position, Quat rotation, ObjectRef parent = {}) const;
    /// Builds it outside every scene, where it never wakes: for picturing or measuring a model.
    std::unique_ptr<Object> BuildDormant() const;

private:
    struct Recipe {
        std::string name;
        Builder build;
    };
    std::shared_ptr<const Recipe> recipe;
};

/// A template whose root carries a `T`.
template <class T> class TemplateOf : public Template {
public:
    using Template::Template;
    TemplateOf() = default;
    explicit TemplateOf(const Template& untyped) : Template(untyped) {}

    Ref<T> Instantiate(ObjectRef parent = {}, const Builder& adjust = {}) const {
        return Template::Instantiate(parent, adjust)->template Get<T>();
    }
    Ref<T> Instantiate(Vec3 position, Quat rotation, ObjectRef parent = {}) const {
        return Template::Instantiate(position, rotation, parent)->template Get<T>();
    }
};

/// Templates that code asks for by path.
namespace Resources {

void Register(std::string path, Template recipe);
/// An empty template when there is none.
Template Load(std::string_view path);

}  // namespace Resources

}  // namespace Engine

/*
 * Templates turn a builder function into objects, holding each one under construction until it is
 * complete and only then letting it wake. Copies share one immutable recipe, and Resources keeps
 * templates by path for the length of a run.
 */
#include "engine/scene/Template.h"

#include "engine/scene/SceneSystem.h"

#include <map>

namespace Engine {

namespace {

struct Library {
    std::map<std::string, Template, std::less<>> templates;
};

ObjectRef NewestScene() {
    // A scene joins the list after its builder has returned, so a builder that wants an object in
    // its own scene must pass a parent.
    return Scenes::Loaded().empty() ? SceneSystem::Get().KeptRoot() : Scenes::Loaded().back().root;
}

}  // namespace

Template::Template(std::string name, Builder builder)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(builder)})) {}

const std::string& Template::Name() const {
    if (!recipe) throw std::logic_error("used an empty template");
    return recipe->name;
}

ObjectRef Template::Instantiate(ObjectRef parent, const Builder& adjust) const {
    // Name throws for an empty template before AddChild runs, so the hierarchy is left untouched.
    const ObjectRef object = (parent ? parent : NewestScene())->AddChild(Name());
    object->source = std::make_shared<Template>(*this);
    // The flag must be set before the builder adds anything, and cleared only after `adjust`, so
    // that components wake with their final settings.
    object->underConstruction = true;
    object->RefreshActive();
    recipe->build(object);
    if (adjust) adjust(object);
    object->underConstruction = false;
    object->RefreshActive();
    return object;
}

ObjectRef Template::Instantiate(Vec3 position, Quat rotation, ObjectRef parent) const {
    // Passing the pose as `adjust` lets it override the one set by the builder, still before
    // anything wakes.
    return Instantiate(parent, [&](ObjectRef object) {
        object->SetPosition(position);
        object->SetRotation(rotation);
    });
}

std::unique_ptr<Object> Template::BuildDormant() const {
    std::unique_ptr<Object> object(new Object(Name()));
    // This flag is never cleared here, which is what keeps the object dormant.
    object->underConstruction = true;
    recipe->build(object.get());
    return object;
}

void Resources::Register(std::string path, Template recipe) {
    PerRun<Library>().templates[std::move(path)] = std::move(recipe);
}

Template Resources::Load(std::string_view path) {
    const auto& templates = PerRun<Library>().templates;
    const auto found = templates.find(path);
    return found == templates.end() ? Template() : found->second;
}

}  // namespace Engine

/*
 * Turns a name, traits and a builder into a catalogued prop. The constructor makes one mesh and
 * two templates that share it: Place uses the one that may have a collider, PlaceLook the one
 * without. Both, like Show, rely on Dress to attach the renderer and collider.
 */
#include "content/art/props/Prop.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace Props {
namespace {

// A function-local static exists from its first use, so props in any source file can register
// during static initialisation. Nothing removes the pointers, so a Prop must outlive those who
// read the catalogue.
std::vector<const Prop*>& Defined() {
    static std::vector<const Prop*> props;
    return props;
}

void Dress(ObjectRef object, MeshRef mesh, const Traits& traits) {
    object->Add<MeshRenderer>(std::move(mesh), Material{.castsShadow = traits.castsShadow,
                                                        .receivesShadows = traits.receivesShadows,
                                                        .gloss = traits.gloss,
                                                        .outline = traits.outline});
    Vec3 middle = AxisY * traits.solid.y / 2.0f;
    // {3, 1.1, 0.2} gives a box, {0.4, 4, 0} a cylinder of radius 0.2 centred at height 2, and
    // zero x and z no collider.
    if (traits.solid.z > 0)
        Collider::AddBox(object, traits.solid, middle);
    else if (traits.solid.x > 0)
        Collider::AddCylinder(object, traits.solid.x / 2, traits.solid.y, middle);
}

}  // namespace

// Members initialise in the order the class declares them, and look needs mesh and model first. A
// name without a slash serves whole as both group and thing, since npos + 1 wraps to 0.
Prop::Prop(std::string_view name, Traits traits, std::function<void(Art::Shapes&)> build)
    : group(name.substr(0, name.find('/'))),
      mesh(Art::Shapes::Make(std::move(build))),
      model(std::string(name.substr(name.find('/') + 1)),
            [mesh = mesh, traits](ObjectRef object) { Dress(object, mesh, traits); }),
      look(model.Name(), [mesh = mesh, traits](ObjectRef object) {
          Traits seen = traits;
          seen.solid = Vec3(0);
          Dress(object, mesh, seen);
      }) {
    Defined().push_back(this);
}

const std::vector<const Prop*>& Prop::Catalogue() { return Defined(); }

namespace {

ObjectRef Put(const Template& model, ObjectRef parent, Vec3 position, float yaw, float scale) {
    return model.Instantiate(parent, [&](ObjectRef object) {
        object->SetLocalPose(position, Euler(0, yaw, 0));
        object->SetLocalScale(scale);
    });
}

}  // namespace

ObjectRef Prop::Place(ObjectRef parent, Vec3 position, float yaw, float scale) const {
    return Put(model, parent, position, yaw, scale);
}

ObjectRef Prop::PlaceLook(ObjectRef parent, Vec3 position, float yaw, float scale) const {
    return Put(look, parent, position, yaw, scale);
}

ObjectRef Show(ObjectRef parent, std::string name, MeshRef mesh, const Traits& traits) {
    ObjectRef object = parent->AddChild(std::move(name));
    Dress(object, std::move(mesh), traits);
    return object;
}

std::function<Color(Vec3)> Wedges(Color first, Color second, int count) {
    // With 12 wedges, heading 130 gives 40 degrees, then 1.33, so wedge 1 and the second colour;
    // heading 80 wraps to 350 and wedge 11. An odd count would put two wedges of the first colour
    // side by side.
    return [=](Vec3 at) { return int(Repeat(Heading(at) - 90, 360) / 360 * float(count)) % 2 ? second : first; };
}

}  // namespace Props

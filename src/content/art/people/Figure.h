#pragma once

#include "content/art/people/Body.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
class RigidBody;
}

namespace People {

/// A person in a scene, with no rules attached. It stands on its object's origin and looks along +z.
///
///     auto host = People::Add(zone, "Host", People::Man(12, 3), {2, 0, 0}, 180);
///     host->Play(Clips::Named("Wave"));
///
/// Anchors are scaled with the body, so a thing made for a man of 1.8 m fits every build.
class Figure final : public Engine::Component {
public:
    std::shared_ptr<const Body> body;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::MeshRenderer> skin;
    Engine::Ref<Engine::MeshRenderer> face;
    Engine::Ref<Engine::MeshRenderer> hair;  ///< Empty when bald.
    Engine::Ref<Engine::MeshRenderer> hairUnderHat;
    Engine::ObjectRef ownHat;  ///< Empty without one.

    Engine::ObjectRef head;                  ///< The skull is a ball of radius 1 round it.
    Engine::ObjectRef back;                  ///< Between the shoulder blades.
    Engine::ObjectRef bar;                   ///< Midway between the hands; a bar lies along its x.
    std::array<Engine::ObjectRef, 2> hands;  ///< By Side. Inside the fist; a handle lies along its x.
    std::array<Engine::ObjectRef, 2> feet;   ///< On the ground under the ankle. Anything here replaces the shoe.
    std::array<Engine::ObjectRef, 2> gloves;

    Engine::ObjectRef Bone(int bone) const { return animator->Bones()[bone]; }
    /// Plays one clip from now on, in place of any controller, starting at a share of its length.
    void Play(const Engine::ClipRef& clip, float phase = 0);
    /// Shows the hair only if the hat leaves room for it.
    Engine::ObjectRef AddHat(int hat);
    /// Fills `gloves`, switched on.
    void AddGloves(Engine::Color color = Engine::Rgb(0xef3b47));
    /// Gives the limbs kinematic bodies, trigger colliders and joints; the hips' body comes first.
    std::vector<Engine::Ref<Engine::RigidBody>> AddRagdoll();
    /// For the background: coarser, and without outlines.
    void MakeExtra();
    /// Coarser levels of detail come sooner, so that a crowd of the outlined costs little further off.
    void Coarsen();
    /// Matches the hair to the body's texture, and hides what gloves and other shoes cover. It runs every frame;
    /// call it for a model that never wakes.
    void Tidy();

private:
    void Start() override;
    void LateUpdate() override { Tidy(); }
};

/// Makes `object` itself the person, idling.
Engine::Ref<Figure> Embody(Engine::ObjectRef object, const Person& person);
Engine::Ref<Figure> Add(Engine::ObjectRef parent, std::string name, const Person& person,
                        Engine::Vec3 position = Engine::Vec3(0), float yaw = 0);
/// The person held in one moment of a clip, for pictures.
Engine::Template Posed(const Person& person, Engine::ClipRef clip, float seconds = 0);

/// Starts building the meshes of this person on the worker threads, so that the first copy shown waits for none.
void Prefetch(const Person& person);
/// Starts building the meshes of every growth stage on the worker threads, so that no level-up waits for one. The
/// outfits, quick to paint, are left until a stage is shown, so that they take no room before.
void PrefetchStages();

}  // namespace People

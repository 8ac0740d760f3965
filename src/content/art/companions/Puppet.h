#pragma once

#include "content/art/shapes/Shapes.h"
#include "engine/animation/Animator.h"

namespace Companions {

/// Builds one skinned mesh out of stiff parts, each of which follows one bone.
class Puppet {
public:
    /// The part is modelled where it lies at rest, in the model's space.
    void Part(int bone, const std::function<void(Art::Shapes&)>& build);
    /// On +x for `bone`, and reflected for the bone after it.
    void Pair(int bone, const std::function<void(Art::Shapes&)>& build);

    static Engine::MeshRef Make(std::function<void(Puppet&)> build);
    static Engine::Ref<Engine::Animator> Show(Engine::ObjectRef root, Engine::MeshRef mesh,
                                              Engine::SkeletonRef skeleton, Engine::ControllerRef controller);
    /// `pose` is given the share of the clip that has played.
    static Engine::ClipRef Movement(std::string name, float seconds, bool loops,
                                    std::function<void(Engine::Pose&, float time)> pose);

private:
    void Attach(int bone, float side, const std::function<void(Art::Shapes&)>& build);

    Engine::MeshData mesh;
};

}  // namespace Companions

/*
 * Gathers separately modelled shapes into one mesh and records, vertex by vertex, which bone moves
 * them. Part and Pair both go through Attach; Make wraps a whole build as a mesh, and Show puts
 * that mesh on an object beside the animator that moves it.
 */
#include "content/art/companions/Puppet.h"

#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace Companions {

void Puppet::Attach(int bone, float side, const std::function<void(Art::Shapes&)>& build) {
    Art::Shapes shapes;
    shapes.sides = 8;
    build(shapes);
    auto skin = std::exchange(mesh.skin, {});
    mesh.Append(shapes.Finish(), Compose(Vec3(0), NoRotation, {side, 1, 1}));
    // Only the vertices just appended get this bone, since resize leaves existing entries alone.
    // If the mesh grows from 100 vertices to 140, the last 40 follow it.
    skin.resize(mesh.vertices.size(), {.bones = {std::uint8_t(bone)}});
    mesh.skin = std::move(skin);
}

void Puppet::Part(int bone, const std::function<void(Art::Shapes&)>& build) { Attach(bone, 1, build); }

void Puppet::Pair(int bone, const std::function<void(Art::Shapes&)>& build) {
    Attach(bone, 1, build);
    Attach(bone + 1, -1, build);
}

MeshRef Puppet::Make(std::function<void(Puppet&)> build) {
    return Mesh::Make([build] {
        Puppet puppet;
        build(puppet);
        return puppet.mesh;
    });
}

Ref<Animator> Puppet::Show(ObjectRef root, MeshRef mesh, SkeletonRef skeleton, ControllerRef controller) {
    auto animator = root->Add<Animator>();
    animator->SetSkeleton(skeleton);
    animator->SetController(controller);
    auto renderer = root->AddChild("Model")->Add<MeshRenderer>(mesh, Material{.gloss = 0.2f, .outline = 2});
    renderer->skinnedBy = animator;
    renderer->detail = 0.6f;
    return animator;
}

ClipRef Puppet::Movement(std::string name, float seconds, bool loops, std::function<void(Pose&, float)> pose) {
    // Turns seconds into a share: 0.45 s into a 0.9 s clip gives 0.5.
    auto sample = [=](const Skeleton&, float at, Pose& bones) { pose(bones, at / seconds); };
    return std::make_shared<Clip>(Clip{std::move(name), seconds, loops, {}, sample});
}

}  // namespace Companions

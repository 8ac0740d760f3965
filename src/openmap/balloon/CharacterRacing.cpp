/*
 * Finds the parts of the ragdoll below the racer, so that he can be given a skin and let go limp
 * at the start. CreateModel builds the ragdoll first and then calls Init, which has to find it.
 */
#include "openmap/balloon/CharacterRacing.h"

#include "characters/AnimParams.h"
#include "characters/BrawnexManager.h"
#include "characters/model/RagdollScripts.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

void CharacterRacing::CreateModel(int id) {
    BrawnexManager::Current()->ragdollScripts.at(id).Instantiate(objCreateModel);
    Init();
}

void CharacterRacing::Init() {
    ragdollScripts = Owner().GetInChildren<RagdollScripts>();
    CharacterJoint = Owner().GetInChildren<Joint>();
    for (auto renderer : Owner().GetAllInChildren<MeshRenderer>())
        if (renderer->skinnedBy) skinnedMesh = renderer;
}

void CharacterRacing::ChangeSkinOpponent(const TextureRef& texture) {
    if (!texture) return;
    textureSkin = texture;
    skinnedMesh->material.SetTexture(AnimParams::TEXTURE, texture);
}

void CharacterRacing::StartRacing() { ragdollScripts->OnRagdoll(); }

#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Engine {
class Joint;
class MeshRenderer;
}  // namespace Engine
class RagdollScripts;

/// The limp figure that hangs from a racing balloon, and what the ranking knows of him.
class CharacterRacing final : public Engine::Component {
public:
    Engine::ObjectRef objCreateModel;
    Engine::Ref<RagdollScripts> ragdollScripts;
    Engine::Ref<Engine::MeshRenderer> skinnedMesh;
    Engine::Ref<Engine::Joint> CharacterJoint;  ///< What he hangs by.
    Engine::TextureRef textureSkin;

    std::string _name;
    bool isPlayer = false;
    bool isRacingDone = false;  ///< His distance no longer changes.
    // Of the last marker that he passed.
    float distance = 0;
    std::string distanceString = "0m";
    int index = 0;

    /// Builds the ragdoll of a growth stage.
    void CreateModel(int id);
    /// Takes hold of the ragdoll below him.
    void Init();
    /// An empty texture changes nothing.
    void ChangeSkinOpponent(const Engine::TextureRef& texture);
    void StartRacing();
};

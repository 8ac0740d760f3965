#pragma once

#include "core/data/Types.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "meta/pets/Pet.h"

/// The looks of someone who strolls about with a name, a pet and wings: a walker, or the plaza's avatar.
class Pedestrian : public Engine::Component, public PetOwner {
public:
    // One of each for every body model.
    std::vector<Engine::Ref<Engine::Animator>> animRobBigs;
    std::vector<Engine::Ref<Engine::MeshRenderer>> skinnedMeshRobs;
    std::vector<Engine::ObjectRef> posItemWings;

    Engine::Ref<Engine::Label> txtName, txtCp;
    int idModel = 0;

    /// Wings for `Wing`, and a pet for any other kind; -1 is none.
    void CreateItemSkin(TypeEquipment typeEquipment, int id);
    void ChangePet(int id) { ReplacePet(Owner(), id, Owner().LocalScale().x); }
    /// `value` is the paunch of the body that has one.
    void SetModel(int model, float value);

protected:
    Engine::Animator& BodyAnimator() const { return *animRobBigs.at(idModel); }
    void WearSkin(const Engine::TextureRef& skin) const;
    /// Takes a big number.
    void ShowCp(const std::string& cp) const;

private:
    Engine::ObjectRef itemSkin;
};

/*
 * Dresses a stroller in one of several bodies. The model index picks the matching entry of the
 * animator, renderer and wing mount lists, so these must run in the same order.
 */
#include "openmap/walkers/Pedestrian.h"

#include "characters/AnimParams.h"
#include "core/base/Calculation.h"
#include "engine/animation/Animator.h"
#include "openmap/lifting/Human.h"

using namespace Engine;

void Pedestrian::CreateItemSkin(TypeEquipment typeEquipment, int id) {
    typeEquipment == TypeEquipment::Wing ? ReplaceWings(itemSkin, posItemWings.at(idModel), id) : ChangePet(id);
}

void Pedestrian::SetModel(int model, float value) {
    idModel = model;
    // The index must be valid for the lists, since `at` throws otherwise.
    for (auto body : animRobBigs) body->SetActive(body == animRobBigs.at(model));
    // A paunch of 50 becomes a blend shape of 0.5.
    if (model == Human::PaunchModel) skinnedMeshRobs[model]->blendShape = value / 100;
    if (itemSkin) itemSkin->SetParent(posItemWings.at(model), false);
}

void Pedestrian::WearSkin(const TextureRef& skin) const {
    skinnedMeshRobs.at(idModel)->material.SetTexture(AnimParams::TEXTURE, skin);
}

void Pedestrian::ShowCp(const std::string& cp) const {
    txtCp->text = "CP:" + Calculation::FormatValue(cp);
    txtCp->SetActive(true);
}

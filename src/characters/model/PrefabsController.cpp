/*
 * Changes what a single model wears and which controller moves it, passing over optional parts
 * that it lacks.
 */
#include "characters/model/PrefabsController.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

void PrefabsController::Hat(int index) {
    const bool wearsOne = index >= 0 && index < std::ssize(objHats);
    for (int i = 0; i < std::ssize(objHats); ++i) objHats[i].objHat->SetActive(i == index);
    if (objHat) objHat->SetActive(!wearsOne);
    // The range test guards the lookup: with index -1 the hair shows and objHats is not read.
    if (objHair) objHair->SetActive(!wearsOne || objHats[index].isActiveHair);
}

void PrefabsController::ShowGloves() {
    boxLeft->SetActive(true);
    boxRight->SetActive(true);
}

void PrefabsController::GoBarefoot() {
    if (barefootBody) skinRender->mesh = barefootBody;
}

void PrefabsController::UseController(int slot) {
    // Slots are not checked for being negative, so callers pass AnimSlot values.
    if (slot < std::ssize(animModes) && animModes[slot]) animator->SetController(animModes[slot]);
}

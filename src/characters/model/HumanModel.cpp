/*
 * Gives a fighter his body and dresses it. CreateModelLevel and CreateModelTrySkin go through
 * BuildStage, CreateModel takes a template directly, and all end in ReplaceModel, which swaps the
 * body and calls SetParam to point the fighter at its new parts. Anything that touches the
 * animator, gloves or layers has to follow that call, or it would act on the old body.
 */
#include "characters/Surroundings.h"
#include "characters/model/AnimAction.h"
#include "characters/model/PrefabsController.h"
#include "characters/model/RagdollScripts.h"
#include "core/data/GymData.h"
#include "core/data/LookData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "modes/match/UiPvp.h"

using namespace Engine;

namespace {

// Stages 0 to 2 keep the controller's own idle; from 3 on BuildStage sets IDLE_TYPE to 1.
constexpr int LastStageWithThinIdle = 2;
constexpr int SumoStanceLayer = 2;
constexpr float FaceSeconds = 10;

}  // namespace

void HumanState::ReplaceModel(const Template& model) {
    if (prefabsController) {
        // Switched off, the old body raises no event in the rest of this frame.
        prefabsController->SetActive(false);
        prefabsController->Owner().Destroy();
    }
    prefabsController = model.Instantiate(posCreateModel)->GetInChildren<PrefabsController>();
    // Nobody wears shoes in the ring.
    if (brawnex->TypeMode == TypeMode::Sumo) prefabsController->GoBarefoot();
    if (fxSmoke) fxSmoke->Play();
    // Without this the animator, renderers and ragdoll would still be those of the destroyed body.
    SetParam();
}

void HumanState::BuildStage(int stage) {
    // at() throws for a stage outside the table. CreateModelLevel clamps first; the trial skin's
    // stage is used as given.
    const DataHumanUp& row = Manager().DataHuman->dataHumanUps.at(stage);
    ReplaceModel(row.prefabsController);
    icon = row._icon;
    // At the slap table this value is the stance instead, and he has the first turn.
    if (stage > LastStageWithThinIdle && brawnex->TypeMode != TypeMode::Slap) animator->SetFloat(IDLE_TYPE, 1);
}

void HumanState::CreateModelLevel() {
    // The clamp is stored, so the level itself drops: with 8 rows, 12 becomes 7. The table needs
    // at least one row.
    _level = std::min(_level, int(Manager().DataHuman->dataHumanUps.size()) - 1);
    BuildStage(_level);
}

void HumanState::CreateModelTrySkin(int levelTrySkin) {
    BuildStage(levelTrySkin);
    Screens().UiPvp->SetUITrySkin(icon);
    if (brawnex->TypeMode == TypeMode::Sumo) animator->SetLayerWeight(SumoStanceLayer, 1);
    if (brawnex->TypeMode == TypeMode::Boxing) prefabsController->ShowGloves();
}

void HumanState::CreateModel(const Template& model, int idAnimcontroller) {
    ReplaceModel(model);
    // SetParam has already chosen a controller by game mode. This one replaces it, unless the
    // model lacks the slot, and then the mode's stays.
    prefabsController->UseController(idAnimcontroller);
    CreateItemDumbbell(_indexItemDumbbell);
}

void HumanState::SetParam() {
    PrefabsController& model = *prefabsController;
    animator = model.animator;
    skinRenderer = model.skinRender;
    faceRenderer = model.faceRender;
    ragdollScripts = model.ragdollScripts;
    // Relies on the belly being first in the list, and throws if the list is empty.
    rigidBelly = ragdollScripts->rigidbodies.at(0);
    // The link back to the fighter: until it is set, AnimAction drops the new body's clicks and
    // blows.
    model.animAction->humanState = this;
    model.UseController(IdAnimator(brawnex->TypeMode));
}

int HumanState::IdAnimator(TypeMode mode) {
    switch (mode) {
    case TypeMode::Lobby:
    case TypeMode::Gym:
    case TypeMode::Balloon:
    case TypeMode::Run:
    case TypeMode::Punching_Champion:
    case TypeMode::Island: return AnimSlot::Hub;
    case TypeMode::Boxing:
    case TypeMode::Kick_Champion: return AnimSlot::Boxing;
    case TypeMode::Slap: return AnimSlot::Slap;
    case TypeMode::Sumo: return AnimSlot::Sumo;
    case TypeMode::In_House: return AnimSlot::InHouse;
    // A mode not listed above ends up here without any warning.
    default: return AnimSlot::Pose;
    }
}

void HumanState::ChangeSkin(const TextureRef& texture) {
    if (texture) skinRenderer->material.SetTexture(TEXTURE, texture);
}

void HumanState::ChangeFace(const TextureRef& texture) {
    if (texture) faceRenderer->material.SetTexture(TEXTURE, texture);
}

void HumanState::UpdateChangeFace() {
    // The renderer is tested first because ChangeFace uses it unasked; for a model without a face
    // the clock does not run either.
    if (!faceRenderer || !Time::CountDownPast0(timeChangeFace)) return;
    timeChangeFace = FaceSeconds;
    ChangeFace(PlayerDataManager::Instance()->DataTextureSkin->GetFaceMan());
}

/*
 * Lets the player skip the training for an advertisement, or decline and train as usual. The
 * screen stays open until the reward callback runs TakeRole, which changes his body, starts the
 * power phase and closes the screen.
 */
#include "modes/champion/UiChooseRole.h"

#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "core/data/GymData.h"
#include "engine/render/ParticleSystem.h"
#include "meta/lobby/UiMainLobby.h"
#include "modes/champion/CharacterInheritanceState.h"
#include "modes/champion/UiBarSpeed.h"
#include "modes/match/UiCooldownBattle.h"

using namespace Engine;

namespace {

// These agree with the model that TakeRole picks when the list holds six: 6 - 1 = 5 and 6 - 2 = 4.
constexpr int LeftModel = 5, RightModel = 4;

}  // namespace

void UiChooseRole::Start() {
    btnLeft->onClick.Add(this, &UiChooseRole::ActionLeft);
    btnRight->onClick.Add(this, &UiChooseRole::ActionRight);
    btnNoThanks->onClick.Add(this, &UiChooseRole::OnBackPressed);
}

void UiChooseRole::ActionLeft() {
    VarnelAdManager::ShowAdsReward({this, [this] { TakeRole(1); }}, "ads_choose_role", true);
}

void UiChooseRole::ActionRight() {
    VarnelAdManager::ShowAdsReward({this, [this] { TakeRole(2); }}, "ads_choose_role", true);
}

void UiChooseRole::TakeRole(int fromTop) {
    auto player = CharacterState::Current().As<CharacterInheritanceState>();
    const auto& specials = Manager().DataHuman->prefabsSpecials;
    // Must come before TrainDone: enabling the bar clears isPowerUp, which would cancel a power
    // phase already begun.
    Screens().UiBarSpeed->Show(true);
    player->CreateModel(specials.at(specials.size() - std::size_t(fromTop)), AnimSlot::Hub);
    player->TrainDone();
    // Set to the most that LEVEL_TRAIN counts, though no training took place.
    player->levelTrain = CharacterInheritanceState::TopLevelTrain;
    player->indexLevelModel = fromTop == 1 ? LeftModel : RightModel;
    player->BuffController->IsX2SPEED = true;
    if (auto aura = player->prefabsController->fxGoku) aura->Play();
    Screens().UiMainLobby->btnGym->SetActive(true);
    Screens().UiCooldownBattle->Show(false);
    Show(false);
    PlaySound(OtherSound::Goku);
}

void UiChooseRole::OnBackPressed() {
    Show(false);
    Screens().UiMainLobby->btnGym->SetActive(true);
    Screens().UiBarSpeed->Show(true);
    PlayButtonSound();
    PlaySound(OtherSound::SlapMega);
}

/*
 * Shows and hides the parts of the master scene that levels share: scenery, guides and effects.
 * Scenery and gym guides are first hidden as a group, and what is wanted is then switched on.
 * Coins and muscle icons work in two steps: a Create call fills a list, and the matching Set call
 * launches whatever the list holds, so Create has to come first for anything to appear.
 */
#include "characters/CharacterState.h"
#include "characters/gym/TutorialController.h"
#include "core/base/VarnelExtensions.h"
#include "core/effects/CoinMoveUI.h"
#include "core/effects/MMapGuide.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "meta/hud/MuscleUpUi.h"

using namespace Engine;

namespace {

constexpr int CoinCount = 10;
constexpr int MuscleIconCount = 5;

void SetAllActive(std::initializer_list<ObjectRef> objects, bool isActive) {
    for (ObjectRef object : objects) object->SetActive(isActive);
}

}  // namespace

void GameManager::SetModeMap() {
    ObjectRef arena = objBoxing->Parent();
    // The arena is hidden here along with its sets, which is why boxing, slap and sumo each have
    // to switch on both the arena and their own set below.
    SetAllActive(
        {objBalloon, objBoxing, objMapAll, objRunning, objSlap, objSumo, arena, objCollider, objIsland, objIslandDeco},
        false);
    const auto mode = CurrentMode();
    // With no dispatcher there is no mode to show, and everything in the list stays hidden.
    if (!mode) return;

    switch (*mode) {
    case TypeMode::Lobby: return SetAllActive({objMapAll}, true);
    case TypeMode::Boxing: return SetAllActive({arena, objBoxing}, true);
    case TypeMode::Slap: return SetAllActive({arena, objSlap}, true);
    case TypeMode::Sumo: return SetAllActive({arena, objSumo}, true);
    case TypeMode::Balloon: return SetAllActive({objBalloon, objBox}, true);
    case TypeMode::Run: return SetAllActive({objRunning}, true);
    // Both champion modes use the island itself, without the collider and decoration that the
    // Island mode adds.
    case TypeMode::Punching_Champion:
    case TypeMode::Kick_Champion: return SetAllActive({objIsland}, true);
    case TypeMode::Island: return SetAllActive({objIsland, objCollider, objIslandDeco}, true);
    // Modes without scenery of their own in this list, such as Gym, leave it hidden.
    default: return;
    }
}

void GameManager::SetMoveToGym(bool isShow) {
    UnTutMoveGym();
    if (!isShow) return;
    Ref<MMapGuide> guide = VarnelExtensions::GetRandom(mMapGuides);
    // The guide is given the current character before it is switched on, so that it does not start
    // with the one from an earlier level.
    guide->posCharacter = CharacterState::Current();
    guide->SetActive(true);
}

void GameManager::UnTutMoveGym() {
    for (Ref<MMapGuide> guide : mMapGuides) guide->SetActive(false);
}

void GameManager::UnTutMoveMode() {
    for (Ref<MMapGuide> guide : mMapUnlocks) guide->SetActive(false);
    UnTutMoveGym();
}

void GameManager::TutChangeMap(bool isChangeToIsland) {
    IsTutMoveModeUnlock = true;
    auto& hints = *TutorialController;
    hints.objTutClickMap->SetActive(true);
    hints.SetTutHandDrag(isChangeToIsland);
    SetAllActive({hints.objTutDragLeft, isChangeToIsland ? hints.objTutEnterIsland : hints.objTutEnterLobby}, true);
}

void GameManager::OnTutMoveModeUnlock(Callback<> action) {
    IETutMoveModeUnlock.Stop();
    IETutMoveModeUnlock = After(1, std::move(action));
}

// Tops the list up to CoinCount, so a first call makes ten coins and a repeated call makes none.
void GameManager::CreateCoinMove() {
    while (coinMove.size() < CoinCount) coinMove.push_back(imgCoinMove.Instantiate(posCoin));
    isCreateCoin = true;
}

void GameManager::SetCoinMove() {
    for (Ref<CoinMoveUI> coin : coinMove) {
        coin->SetCoinMove();
        coin->SetActive(true);
    }
}

void GameManager::CreateIconMuscle() {
    while (muscleUpUis.size() < MuscleIconCount) muscleUpUis.push_back(imgMuscleUpUi.Instantiate(posCoin));
    isCreateIconMuscle = true;
}

void GameManager::SetIconMuscle() {
    for (Ref<MuscleUpUi> icon : muscleUpUis) {
        icon->SetIconMuscleUp();
        icon->SetActive(true);
    }
}

void GameManager::PlayFxFireworks() {
    SoundManager::Instance()->PlayFxSound(GameSound::PhaoHoa);
    for (Ref<ParticleSystem> firework : fxPhaos) firework->Play();
}

float GameManager::Largest(float SizeBalloon::*size) const {
    // The member pointer picks the field to compare. Balloons of 1.5, 3 and 2 give 3, and an empty
    // list gives 0.
    float largest = 0;
    for (const SizeBalloon& entrant : sizeBalloon) largest = std::max(largest, entrant.*size);
    return largest;
}

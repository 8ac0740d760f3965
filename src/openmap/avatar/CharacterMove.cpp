/*
 * Walks the plaza's avatar and turns a stay in a gate into a change of scene. Entering a gate
 * notes it and starts a half-second timer, leaving it cancels, and Update acts when the timer runs
 * out. The tutorial flags of MobManager decide which gates respond.
 */
#include "openmap/avatar/CharacterMove.h"

#include "openmap/OpenMap.h"
#include "openmap/lifting/Tutorial.h"
#include "openmap/walkers/AiMove.h"
#include "openmap/walkers/MobManager.h"

using namespace Engine;

void CharacterMove::Start() {
    const GameManager& game = Manager();
    txtName->text = PlayerDataManager::GetDataNameYou();
    SetModel(game.idModel, game.blendValue);
    OpenMap().DressAvatar();
    if (game.skinLifting) ChangeSkin(game.skinLifting);
}

void CharacterMove::ChangeSkin(const TextureRef& texture) const {
    const PlayerDataManager& store = *PlayerDataManager::Instance();
    const int equipped = store.GetIdEquipSkin(TypeEquipment::Skin);
    // A given texture wins over the equipped skin; with neither, a negative id leaves the model's
    // look untouched.
    if (texture || equipped >= 0) WearSkin(texture ? texture : store.DataTextureSkin->GetSkin(equipped));
}

Vec3 CharacterMove::GetPoint() const {
    return Flat(Position()) + Vec3{Random::Range(-radiusOut, radiusOut), 0, Random::Range(radiusIn, radiusOut)};
}

void CharacterMove::Update() {
    walk.Step(*controller, BodyAnimator());
    if (gate == Gate::None || !Time::CountDownPast0(timerLoadScene)) return;
    // The exchange clears the gate before acting, so the load is requested once rather than on
    // each later frame.
    if (std::exchange(gate, Gate::None) == Gate::Battle) return BalloonRacingController::LeaveForMatch();
    if (std::exchange(MobManager::Instance()->isTutPlay, false)) {
        MarkDone(LiftingStep::ClosedUpgrades);
        Screens().tutorial->txtTut->SetActive(false);
    }
    Manager().LoadSceneLifting();
}

CharacterMove::Gate CharacterMove::GateOf(const Collider& zone) {
    return zone.HasTag("BoxGate") ? Gate::Lifting : zone.HasTag("BoxGate2") ? Gate::Battle : Gate::None;
}

void CharacterMove::OnTriggerEnter(Collider& other) {
    constexpr float GateSeconds = 0.5f;
    const MobManager& mobs = *MobManager::Instance();
    // During the gacha tutorial neither gates nor walkers respond.
    if (mobs.isTutGacha) return;
    if (other.HasTag("Human")) other.Get<AiMove>()->ShowUiPk(true);
    const Gate entered = GateOf(other);
    if (entered == Gate::None || (entered == Gate::Battle && mobs.isTutPlay)) return;
    gate = entered;
    timerLoadScene = GateSeconds;
}

void CharacterMove::OnTriggerExit(Collider& other) {
    if (other.HasTag("Human")) other.Get<AiMove>()->ShowUiPk(false);
    // Only the gate being waited on cancels: leaving the lifting gate after stepping into the
    // battle gate keeps the timer running.
    if (GateOf(other) == gate) gate = Gate::None;
}

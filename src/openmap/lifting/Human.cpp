/*
 * Holds what lifters and pumpers share: body model, skin, pet, wings, held weights, growth and
 * animation speed. Init must come first, since it finds the controller and sets the muscle, money
 * and scale that the rest builds on. A lift raises scaleTarget rather than the body itself;
 * AiPlayer, for one, then moves the body towards it. idModel picks the entry in the parallel lists
 * of bodies, meshes, faces, wing anchors and weight anchors.
 */
#include "openmap/lifting/Human.h"

#include "core/base/Calculation.h"
#include "core/base/Helper.h"
#include "core/base/VarnelExtensions.h"
#include "core/data/GymData.h"
#include "core/data/LiftingData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ScaleConstraint.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "meta/gacha/DataGacha.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/OpenMap.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/lifting/Player.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using VarnelExtensions::RandomIndex;

namespace {

// The lengths of the clips, in seconds.
constexpr float LiftClip = 0.567f;
constexpr float PumpClip = 0.483f;

constexpr float VolumePerBulk = 2.5f;
constexpr float EmojiSeconds = 10;
constexpr int RandomPumpLevels = 51;

}  // namespace

void Human::Init() {
    isPlayer = bool(Get<Player>());
    balloonRacing = BalloonRacingController::Current();
    const DataMuscleUp& weights = *Manager().DataMuscleUp;
    if (isGymer) {
        indexItem = weights.Row(PlayerDataManager::GetDataIdItemUse());
        InitItemWeight(indexItem);
    }
    _numberMuscleUp = weights.GetItemWeight(indexItem).numberMuscleUp;
    _muscle = PlayerDataManager::GetDataMuscle();
    SetMoney(PlayerDataManager::GetMoney());
    pumpBalloon = Get<PumpBalloon>();
    // Starts at the present size, so there is nothing to grow towards until a lift raises it.
    scaleTarget = Owner().LocalScale();
}

void Human::ScaleLifting() {
    _muscle = Calculation::Addition(_muscle, _numberMuscleUp);
    SetScaleTarget(GetScale(2 * Helper::ParseNumber<float>(_numberMuscleUp).value_or(0) / 1000));
}

Vec3 Human::GetScale(float scaleUp) const {
    const float scale = Owner().LocalScale().x;
    // Adds volume, so the same lift counts for less on a bigger body: a muscle gain of 500 gives a
    // scaleUp of 1, which takes scale 1 to cbrt(2.5 + 1) = 1.52, but scale 2 only to cbrt(2.5 + 8)
    // = 2.19.
    return Vec3(std::cbrt(VolumePerBulk * scaleUp + scale * scale * scale));
}

void Human::SetScaleTarget(Vec3 scaleNew) {
    // The target never drops through here; AiPlayer shrinks by setting scaleTarget itself.
    if (scaleNew.x > scaleTarget.x) scaleTarget = scaleNew;
}

void Human::SetModel(int index) {
    idModel = index;
    animatorUse = animtorRobBigs.at(index);
    for (auto body : animtorRobBigs) body->SetActive(body == animatorUse);
    posCreateWing->SetParent(posWings.at(index), false);
    if (fxSmoke) fxSmoke->Play();
}

void Human::SetScaleMuscle(int indexRobBig, float valueBlend) {
    SetModel(indexRobBig);
    if (indexRobBig == PaunchModel) SetBlendShape(valueBlend);
}

void Human::SetBlendShape(float value) {
    blendShapeValue = value;
    // The value is a percentage: 40 sets the shape to 0.4.
    skinnedMeshRobBig.at(PaunchModel)->blendShape = value / 100;
}

void Human::ChangeSkin(const TextureRef& skin) {
    skinUse = skin ? skin : PlayerDataManager::Instance()->DataTextureSkin->GetSkinRandom(idSkinNoob);
    skinnedMeshRobBig.at(idModel)->material.SetTexture(AnimParams::TEXTURE, skinUse);
}

void Human::ChangePet(int id, bool isRandom) {
    ReplacePet(Owner(), isRandom ? RandomIndex(Manager().DataGacha->itemGachaPets) : id, Owner().LocalScale().x);
}

void Human::ChangeItemWing(int id, bool isRandom) {
    idWing = isRandom ? RandomIndex(Manager().DataGacha->itemGachaWings) : id;
    ReplaceWings(itemWing, posCreateWing, idWing);
}

void Human::SetPetFollow(float speed) {
    if (canHavePet && pet) pet->SetSpeedFollow(speed);
}

void Human::InitItemWeight(int idItem) { Hold(itemWeights, posItemWeightRights.at(idModel), idItem); }

void Human::Hold(Weights& hand, ObjectRef anchor, int idItem) {
    // Clears the weights of every model, not just the present one, as the model may have changed
    // since the last call.
    Drop(hand);
    ObjectRef weight = hand[idModel] = Manager().DataMuscleUp->GetItemWeight(idItem).item.Instantiate(anchor);
    weight->Add<ScaleConstraint>(balloonRacing);
    if (isPlayer && balloonRacing->typeMap == TypeMap::MapAll) weight->SetActive(false);
}

void Human::Drop(Weights& hand) {
    for (ObjectRef& weight : hand)
        if (weight) std::exchange(weight, nullptr)->Destroy();
}

void Human::UpdateFace() {
    if (faceRenders.empty()) return;
    MeshRenderer& face = *faceRenders.at(idModel);
    if (!face.IsActive()) return;
    // Once hidden here, the face is not shown again by this method, as the check above returns
    // first.
    face.SetActive(idSkinNoob == PlainSkin);
    if (!Time::CountDownTo0(timeChangeEmoij)) return;
    timeChangeEmoij = EmojiSeconds;
    face.material.SetTexture(AnimParams::TEXTURE, VarnelExtensions::GetRandom(faceEmoijs));
}

void Human::SetAnimatorFloat(const char* name, float value) {
    for (auto body : animtorRobBigs) body->SetFloat(name, value);
}

// `value` is the seconds that one lift takes and must not be 0: at 0.3 the clip of 0.567 seconds
// runs at 1.89 times its speed.
void Human::ChangeSpeedLifting(float value) {
    SetAnimatorFloat("SpeedLifting", LiftClip / value);
    _timeClick = _timeClickCooldown = value;
}

void Human::ChangeSpeedPump(float value) {
    SetAnimatorFloat("SpeedPump", PumpClip / value);
    _timeClick = _timeClickCooldown = value;
}

void Human::SetSpeedPump() {
    const std::vector<float>& speeds = Manager().DataUpgrade->GetLiftingSpeed().value;
    // Draws past the end of the table fall on its last entry, which therefore comes up more often
    // when the table is short. The table must not be empty, or the index would be -1.
    ChangeSpeedPump(speeds[std::min(Random::Range(0, RandomPumpLevels), int(speeds.size()) - 1)]);
}

void Human::SetMoney(const std::string& newMoney) {
    _numberMoney = newMoney;
    Screens().UiMainLobby->SetNotifyUpgrade();
}

// An exact amount is enough, but an empty or "0" purse buys nothing, whatever the price.
bool Human::IsMoneyBuy(const std::string& moneyBuy) const {
    return !_numberMoney.empty() && _numberMoney != "0" && Calculation::IsCompareNumber(_numberMoney, moneyBuy) != -1;
}

void Human::MoveToFindLine() {
    auto slot = std::ranges::find(balloonRacing->posRacing, false, &PosRacing::isPick);
    if (!IsActive() || slot == balloonRacing->posRacing.end()) return;
    Get<NavAgent>()->SetDestination(slot->pos->Position());
    // Marking the slot sends the next caller to another; an inactive human returns above without
    // taking one.
    slot->isPick = true;
}

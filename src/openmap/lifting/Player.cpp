/*
 * Turns taps and idle time into lifts, and the muscle they make into size and money. A lift adds
 * to _muscle and raises scaleTarget, and UpdateLifting then eases the body towards that target
 * over the following frames. Lifts and pump strokes share one lock, isClick, which CoolDown
 * releases. A sale reverses the growth: it empties the muscle, goes back to the first body and
 * lets Scale shrink him. Init has to run first, as it loads the upgrades and the look that the
 * rest works with.
 */
#include "openmap/lifting/Player.h"

#include "core/base/Calculation.h"
#include "core/base/Helper.h"
#include "core/data/GymData.h"
#include "core/data/LiftingData.h"
#include "core/effects/Vibra.h"
#include "core/utility/NameGenerator.h"
#include "engine/animation/Animator.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/OpenMap.h"
#include "openmap/avatar/PlayerController.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/lifting/Tutorial.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

// 4.2 a second: in a frame of 1/60 second he closes 7% of the gap to his target.
constexpr float GrowthRate = 60 * 0.07f;
constexpr float ShrinkSeconds = 0.7f;
constexpr float WalkingScale = 1.51f;  ///< He may walk again once he has shrunk to it.
constexpr int LiftVibration = 30;
constexpr int SaleVibration = 60;

}  // namespace

float Player::UpgradeValue(const UpgradeItem& upgrade, const char* key) {
    // Levels count from 1 and stop at the end of the table: with three values, level 5 gives the
    // third.
    const int level = std::min(PlayerDataManager::GetDataUpgrade(key), int(upgrade.value.size()));
    return level > 0 ? upgrade.value[level - 1] : 1;
}

void Player::Init() {
    Human::Init();
    ChangePet(PlayerDataManager::GetIdItemGachaUse(TypeEquipment::Pet), false);
    ChangeItemWing(PlayerDataManager::GetIdItemGachaUse(TypeEquipment::Wing), false);
    _name = NameGenerator::GetName();
    isSell = false;

    const DataUpgrade& upgrades = *Manager().DataUpgrade;
    // One upgrade sets the pace of both lifting and pumping.
    const float seconds = UpgradeValue(upgrades.GetLiftingSpeed(), UpgradeKey::LiftingSpeed);
    ChangeSpeedLifting(seconds);
    ChangeSpeedPump(seconds);
    value_x_muscle = UpgradeValue(upgrades.GetXAir(), UpgradeKey::Air);
    value_O3 = UpgradeValue(upgrades.GetMaxsizeBalloon(), UpgradeKey::MaxSizeBalloon);

    RestoreLook();
    PulseTapToGrow();
    ShowMuscle();
    if (objFt) InitHighScore();
    if (mainCamera) cameraMove->SetPosition(mainCamera->Position());
}

void Player::RestoreLook() {
    GameManager& game = Manager();
    if (!game.isChangeMap) {
        WearEquippedSkin();
        return;
    }
    // After a change of map the body, its blend shape and the skin come from GameManager, not from
    // the equipped skin.
    SetScaleMuscle(game.idModel, game.blendValue);
    ChangeSkin(game.skinLifting);
}

bool Player::WearEquippedSkin() {
    const auto& skins = PlayerDataManager::Instance()->DataTextureSkin->skinTextures;
    const int id = PlayerDataManager::Instance()->GetIdEquipSkin(TypeEquipment::Skin);
    // The cast turns a negative id into a huge number, so one comparison rejects ids at both ends.
    idSkinNoob = std::size_t(id) < skins.size() ? id : PlainSkin;
    if (idSkinNoob != PlainSkin) ChangeSkin(skins[id]);
    return idSkinNoob != PlainSkin;
}

// Weights hang on the hands of one body, so a new body needs them put in place again. The height
// marker has to follow too, since GetHighScore measures from it.
void Player::SetModel(int index) {
    Human::SetModel(index);
    if (!objFts.empty()) objFt = objFts.at(index);
    if (balloonRacing->typeMap == TypeMap::BalloonRacing) return;
    InitItemWeight(indexItem);
    ReloadItemHandLeft();
}

void Player::OnClickWeightLifting(bool isAuto) {
    if (isClick || isOutGym) return;
    isClick = true;
    if (!isGymer) return pumpBalloon->SetPump();
    // The buffs do not multiply: x5 wins over the double hand, so both together give 5 lifts, not
    // 10. All of them share one cooldown.
    const int lifts = balloonRacing->isBuff_X5_Click ? 5 : balloonRacing->isBuff_Double_Hand ? 2 : 1;
    for (int lift = 0; lift < lifts; ++lift) SetClick(isAuto);
}

void Player::SetClick(bool isClickAuto) {
    ScaleLifting();
    FloatGain();
    muscleUp->SetLevelUp(*this);
    // Last, since the stage may have changed the body.
    animatorUse->SetTrigger(AnimParams::GYM_STATE);
    if (isClickAuto) return;
    Vibra::Vibrate(LiftVibration);
    PlaySound(GameSound::Lifting);
}

std::string Player::Gain() const {
    // Formatting the float gives its shortest text, so 1.1 does not drag along binary digits. With
    // 20 a lift and a factor of 1.5 the gain is 30, or 60 under the x2 buff.
    const std::string gain = Calculation::MultiplyDecimal(_numberMuscleUp, fmt::format("{}", value_x_muscle));
    return balloonRacing->isBuff_X2_Click ? Calculation::Addition(gain, gain) : gain;
}

void Player::ScaleLifting() {
    // Growth starts from his present size, so a lift would otherwise win back what he has just sold.
    if (std::exchange(isSell, false)) Owner().SetLocalScale(1);
    _muscle = Calculation::Addition(_muscle, Gain());
    // Repeats the gain as a float, for the size alone. A number that cannot be parsed counts as 0:
    // he gains muscle but does not grow.
    const float bulk = Helper::ParseNumber<float>(_numberMuscleUp).value_or(0) * value_x_muscle *
                       (balloonRacing->isBuff_X2_Click ? 2.0f : 1.0f);
    SetScaleTarget(GetScale(bulk / 100));
    if (idModel == PaunchModel && blendShapeValue > 0) {
        SetBlendShape(std::max(0.0f, blendShapeValue - bulk));
        // Kept in GameManager so that RestoreLook finds it after a change of map.
        Manager().blendValue = blendShapeValue;
    }
    ShowMuscle();
    // Has to follow SetScaleTarget, because the height is worked out from scaleTarget.
    SetHighScore();
    HoldCamera();
}

void Player::UpdateLifting() {
    UpdateGauge();
    UpdateCamera();
    if (isOutGym) {
        if (Owner().LocalScale().x > WalkingScale) return;
        return balloonRacing->playerController->StartDelayMove();
    }
    Scale();
    // During a cooldown the idle timer stands still, and a tap does not reset it. Under the auto
    // click buff the timer is skipped, so he lifts again on the first frame after the cooldown.
    if (CoolDown() || (!isAutoClick && !Time::CountDownTo0(_timeAutoClick))) return;
    _timeAutoClick = _timeAutoClickSetting;
    OnClickWeightLifting(true);
}

void Player::UpdatePump() {
    if (!isDie) CoolDown();
}

// Returns true even on the frame that ends the cooldown, so the next automatic lift comes a frame
// later. The counter is refilled at that point, which empties the image: with 0.25 of 1 second
// left it is 0.75 full, at the end 0.
bool Player::CoolDown() {
    if (!isClick) return false;
    isClick = !Time::CountDownTo0(_timeClickCooldown);
    if (!isClick) _timeClickCooldown = _timeClick;
    Manager().imgCooldown->fillAmount = 1 - _timeClickCooldown / _timeClick;
    return true;
}

void Player::Scale() {
    if (!isSell) return Owner().SetLocalScale(Lerp(Owner().LocalScale(), scaleTarget, Time::Delta() * GrowthRate));
    timeSell += Time::Delta();
    // The share grows with timeSell, so the shrinking speeds up: at 60 frames a second, 0.35
    // seconds in, it takes 35% of the remaining gap per frame. Whatever is left after 0.7 seconds
    // is eased away by the branch above, as scaleTarget is 1 by then.
    Owner().SetLocalScale(Lerp(Owner().LocalScale(), Vec3(1), timeSell * 60 * Time::Delta()));
    isSell = timeSell < ShrinkSeconds;
}

void Player::OnClickSellMuscle() {
    if (Sell("1")) Screens().tutorial->tutAction.at(TutAction::Sell_muscle)->OnClickSell();
}

void Player::OnClickSellMuscleX3() { Sell("5"); }

bool Player::Sell(const char* multiple) {
    if (!HasMuscle()) return false;
    GameManager& game = Manager();
    game.isCreateCoin ? game.SetCoinMove() : game.CreateCoinMove();

    indexMuscleTarget = NoStage;
    // Assigned directly, since SetScaleTarget would refuse a smaller size.
    scaleTarget = Vec3(1);
    isSell = true;
    timeSell = 0;
    // A lift cuts the shrinking short, so the idle one has to wait its full time again.
    _timeAutoClick = _timeAutoClickSetting;
    // Comes before ResetHighScore, which resets the marker of the body now in use.
    SetModel(0);
    WearEquippedSkin();
    ResetHighScore();
    HoldCamera();

    // Empties the muscle in the same step as it is paid for: 200 at a multiple of 5 adds 1000.
    SetMoney(Calculation::Addition(_numberMoney, Calculation::Multiply(std::exchange(_muscle, "0"), multiple)));
    // The money is stored at once, so the muscle that paid for it must not come back with the next start.
    PlayerDataManager::SetDataMuscle(_muscle);
    game.Profile.AddMoney(_numberMoney);
    ShowMuscle();
    Screens().UiMainLobby->SetBgBuy();
    Vibra::Vibrate(SaleVibration);
    PlaySound(GameSound::Sell);
    return true;
}

void Player::Pay(const std::string& price) {
    const std::string left = Calculation::Subtraction(_numberMoney, price);
    SetMoney(left.empty() ? "0" : left);
    Manager().Profile.AddMoney(_numberMoney);
}

void Player::OnClickBuy() { TakeNextWeight(false); }

void Player::OnClickBuyVideo() { TakeNextWeight(true); }

void Player::TakeNextWeight(bool isFree) {
    const DataMuscleUp& weights = *Manager().DataMuscleUp;
    // Goes by the saved weight, not the one in his hand, which may only be lent by Add5Lvl. On the
    // last row the method ends before any payment.
    const int next = weights.Row(PlayerDataManager::GetDataIdItemWeight()) + 1;
    if (next == std::ssize(weights.itemWeights)) return;
    if (!isFree) Pay(weights.GetItemWeight(next).moneyBuy);
    PlayerDataManager::SetDataIdItemWeight(next);
    PlayerDataManager::SetDataIdItemWeightUse(next);
    indexItem = next;
    _numberMuscleUp = weights.GetItemWeight(next).numberMuscleUp;
    InitItemWeight(next);
    ReloadItemHandLeft();
    Screens().OpenFxPhao();
}

void Player::SetActiveItem(bool isActive) {
    // Either hand may be empty; the left one is emptied when the double hand buff ends.
    for (ObjectRef weight : {itemWeights[idModel], itemWeights2[idModel]})
        if (weight) weight->SetActive(isActive);
}

void Player::SaveData() {
    // The size he has at this moment, which may still lag behind scaleTarget.
    PlayerDataManager::SetDataSizeMuscle(Owner().LocalScale().x);
    PlayerDataManager::SetDataMuscle(_muscle);
    PlayerDataManager::SetHighScore(_numberFt);
}

/*
 * Offers two random buffs and carries the choice on to the pump battle or the race. SetInitPump
 * and SetInitRacing fill the buttons from their own lists; a press shows a video, after which
 * SetReward sorts by type. A race buff is handed to UiRacing, which starts the race; a pump buff
 * goes to the player's pump, and OnClickNoTks then closes the offer and lets the pumping begin,
 * just as it does when the offer is declined.
 */
#include "openmap/balloon/UiShowBuff.h"

#include "characters/BrawnexManager.h"
#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "core/base/VarnelExtensions.h"
#include "core/flow/LevelManager.h"
#include "engine/ui/Button.h"
#include "meta/hud/UiTop.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/BalloonRacingController.h"
#include "openmap/avatar/RotationJoystick.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/balloon/UiBattleTime.h"
#include "openmap/balloon/UiRacing.h"
#include "services/ads/VarnelAdManager.h"

using namespace Engine;

namespace {

PumpBalloon& PlayersPump() { return *CharacterState::Current()->pumpBalloon; }

}  // namespace

void UiShowBuff::Start() {
    for (int index = 0; index < std::ssize(btnBuffs); ++index)
        btnBuffs[index]->onClick.Add(this, [this, index] { OnReward(index); });
    btnNoTks->onClick.Add(this, &UiShowBuff::OnClickNoTks);
}

void UiShowBuff::OnEnable() { RotationJoystick::LockRotate(true); }

void UiShowBuff::OnDisable() { RotationJoystick::LockRotate(false); }

void UiShowBuff::SetInitPump() {
    Offer(itemBuffs);
    panel->SetEnabled(true);
    btnNoTks->SetActive(true);
}

void UiShowBuff::SetInitRacing() {
    btnNoTks->SetActive(false);
    Offer(itemRacingBuffs);
}

// The list is passed by value because each draw removes its entry: the two buttons never share an
// entry, and the component's own list stays whole. A list needs at least two entries.
void UiShowBuff::Offer(std::vector<ItemBuff> buffs) {
    for (std::size_t i = 0; i < btnBuffs.size(); ++i) {
        itemShowBuffs[i] = VarnelExtensions::GetRandomAndRemove(buffs);
        btnBuffs[i]->image->sprite = itemShowBuffs[i].bg;
    }
}

void UiShowBuff::OnReward(int index) {
    auto grant = [this, index] {
        // The offer may have closed while the video played; its buff is then not given.
        if (IsActive()) SetReward(itemShowBuffs[index].typeShowBuff);
    };
    VarnelAdManager::ShowAdsReward({this, grant}, "ads_reward_buff");
}

void UiShowBuff::SetReward(TypeShowBuff typeShowBuff) {
    Screens().UiTop->ShowWithSettings();
    PlaySound(GameSound::PickBuff);

    // Relies on the order of the enum: from Slow on, the types are race buffs, but for NONE. No
    // gems are added on this path, since UiRacing adds them whenever the buff is fired.
    if (typeShowBuff >= TypeShowBuff::Slow && typeShowBuff != TypeShowBuff::NONE) {
        Screens().UiRacing->SetReward(typeShowBuff);
        return SetActive(false);
    }
    GivePumpBuff(typeShowBuff);
    Manager().Profile.AddGem(BalloonRules::BuffGems);
    OnClickNoTks();
}

void UiShowBuff::GivePumpBuff(TypeShowBuff buff) {
    switch (buff) {
    case TypeShowBuff::X2_Balloon: return AddBalloon();
    case TypeShowBuff::X2_SizeBalloon: return X2SizeBalloon();
    case TypeShowBuff::Shield_Balloon: return ShieldBalloon();
    default: return;
    }
}

void UiShowBuff::AddBalloon() {
    PlayersPump().CreateBalloon();
    PlayersPump().SetIcon(GetIcon(int(TypeShowBuff::X2_Balloon)));
}

void UiShowBuff::X2SizeBalloon() {
    PlayersPump().SetX2SizeBalloon();
    // Copied after the call above, so that it takes the limit as SetX2SizeBalloon leaves it.
    Screens().UiBattleTime->maxSize = PlayersPump().maxSizeBalloon;
    PlayersPump().SetIcon(GetIcon(int(TypeShowBuff::X2_SizeBalloon)));
}

void UiShowBuff::ShieldBalloon() {
    PlayersPump().isShieldBalloon = true;
    PlayersPump().SetIcon(GetIcon(int(TypeShowBuff::Shield_Balloon)));
}

void UiShowBuff::OnClickNoTks() {
    SetActive(false);
    PlayButtonSound();
    BrawnexManager& scene = *BrawnexManager::Current();
    UiController& ui = Screens();
    for (auto human : scene.Cast()) human->pumpBalloon->isPump = true;
    scene.IsInGame = true;
    if (scene.TypeMode == TypeMode::Balloon) ui.UiMainLobby->btnPush->SetActive(true);
    if (!scene.isPump) return;

    // After a revive, this starts a shorter clock of its own.
    LevelManager::Instance()->balloonRacing->InitMapRacing();
    if (!ui.UiBattleTime->IsActive()) ui.OpenUiBattleTime(BalloonRules::PumpSeconds, true);
    ui.UiTop->ShowWithSettings();

    if (IsDone(LiftingStep::Pumped)) return;
    // Everybody waits until a new player has found out how to pump.
    scene.IsInGame = false;
    ui.TutPump();
}

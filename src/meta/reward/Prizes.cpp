/*
 * Holds the shared steps for winning an item: ownership is read from PlayerDataManager, and
 * decides both what is displayed and what is paid. Grant goes through Unlock for a new item, and
 * Unlock passes a hat on to Wear before the shop's cells are refreshed.
 */
#include "meta/reward/Prizes.h"

#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "core/data/LookData.h"
#include "meta/hud/UiTop.h"
#include "meta/shop/ShopCharacter.h"
#include "meta/skins/SkinChanger.h"

namespace Prizes {

bool IsOwned(const RewardEndGame& item) { return PlayerDataManager::GetUnlockSkin(item.Type, item.Id); }

Engine::Sprite IconOf(const RewardEndGame& item) {
    const PlayerDataManager& store = *PlayerDataManager::Instance();
    return IsOwned(item) ? store.DataTexture->IconCoin : store.DataTextureSkin->GetIcon(item.Type, item.Id);
}

std::string CoinText(const RewardEndGame& item) { return "+" + std::to_string(item.NumberCoinReplace); }

void Unlock(TypeEquipment type, int id) {
    // Ownership must be stored before ReloadLayout, because the cells read it to choose their
    // button.
    PlayerDataManager::Instance()->SetUnlockSkin(type, id);
    if (type == TypeEquipment::Hat) Wear(id);
    Screens().ShopCharacter->ReloadLayout(type);
}

void Grant(const RewardEndGame& item) {
    if (IsOwned(item))
        Manager().Profile.AddGold(item.NumberCoinReplace);
    else
        Unlock(item.Type, item.Id);
}

void Wear(int hat) {
    // There may be no current player; the shop's preview changes regardless.
    if (const auto player = CharacterState::Current()) player->ChangeHat(hat);
    Screens().ShopCharacter->skinChanger->Change(TypeEquipment::Hat, hat);
}

void AdvanceTrack() {
    // The cap at INT32_MAX - 1 comes before the addition, so the index stops at INT32_MAX and does
    // not overflow.
    PlayerDataManager::SetCurrentIndexRewardEndGame(
        std::min(PlayerDataManager::GetCurrentIndexRewardEndGame(), INT32_MAX - 1) + 1);
}

void ReturnToHub() {
    Screens().UiTop->Show(true);
    const auto player = CharacterState::Current();
    // Without a player the hub's top bar is still shown, but there is no state to change.
    if (!player) return;
    player->fsmGameAction.ChangeState(GameActionId::Lobby);
    player->IsUiShowInteract = false;
}

}  // namespace Prizes

/*
 * Rewrites its label on each wallet change while enabled; OnDisable removes the listener so that
 * enabling again does not add a second.
 */
#include "meta/hud/WalletLabel.h"

#include "characters/Surroundings.h"
#include "core/base/Calculation.h"

void WalletLabel::OnEnable() {
    PlayerDataManager::Instance()->actionUITop.Add(this, [this](TypeItem) { Refresh(); });
    // Catches up with changes made while it was disabled.
    Refresh();
}

void WalletLabel::OnDisable() { PlayerDataManager::Instance()->actionUITop.Remove(this); }

void WalletLabel::Refresh() {
    const Profile& wallet = Manager().Profile;
    Get<Engine::Label>()->text = Calculation::FormatValue(kind == TypeItem::Gem ? wallet.GetGem() : wallet.GetGold());
}

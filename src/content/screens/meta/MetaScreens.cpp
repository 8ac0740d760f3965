/*
 * Runs the builders of the screens round the hub, prize tables first, and supplies the frame that
 * full screens share.
 */
#include "content/screens/meta/MetaScreens.h"

#include "content/tables/PrizeTables.h"
#include "meta/hud/WalletLabel.h"

using namespace Engine;

namespace Content {

void AddMetaScreens(const Master& master) {
    AddPrizeTables(master);
    for (auto add : {AddQuestScreen, AddShopScreen, AddWheelScreen, AddRouletteScreen, AddRewardScreens, AddMapSelect,
                     AddUnlockPopup, AddProgressList, AddLeaderboard})
        add(master);
}

Ref<Button> FullScreenFrame(ObjectRef screen, Theme::Name title, Color color) {
    Theme::Backdrop(screen, color);
    // Starts at 220 to clear the back button, which ends at 36 + 124 = 160.
    Theme::Ribbon(screen, "Title", title, Theme::Violet, At::TopLeft(220, 26, 620, 120));
    ObjectRef wallet = Theme::Row(screen, "Wallet", 24, At::TopRight(36, 36));
    // The WalletLabel sits on the counter's own object and is told which currency it stands for.
    Theme::Counter(wallet, "txtCoins", Theme::Sprites::Coin())->Owner().Add<WalletLabel>(TypeItem::Coin);
    Theme::Counter(wallet, "txtGems", Theme::Sprites::Gem())->Owner().Add<WalletLabel>(TypeItem::Gem);
    return Theme::IconButton(screen, "btnBack", Theme::Sprites::Cross(), "", Theme::Red, At::TopLeft(36, 24, 124, 124));
}

}  // namespace Content

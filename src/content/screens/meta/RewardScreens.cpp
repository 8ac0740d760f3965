/*
 * Builds three closed popups: a prize with claim and video buttons, a progress display towards the
 * next prize, and a choice among nine chests paid for with keys. The code here lays out the
 * widgets and fills the fields of the popup components. Two popups are also stored in the game's
 * UI object.
 */
#include "content/screens/meta/MetaScreens.h"
#include "meta/reward/PopupChestKey.h"
#include "meta/reward/PopupRewardEndGame.h"
#include "meta/reward/PopupShowRewards.h"

using namespace Engine;

namespace Content {

namespace {

void AddRewardPopup(const Master& master) {
    constexpr float AppearSeconds = 0.25f;
    auto popup = master.ui->PopupRewardEndGame = ClosedScreen<PopupRewardEndGame>(master);
    ObjectRef panel = Theme::Popup(popup, "NEW PRIZE!", {820, 740});
    ObjectRef prize = popup->objParentRewards =
        Theme::SpringIn(Theme::Group(panel, "objParentRewards", At::Center(0, 50, 640, 640)));
    Theme::Shine(prize, At::Fill());
    popup->imgIcon = Theme::Icon(prize, "imgIcon", Sprite(), At::Size(360));
    popup->txtCoinReplace = Theme::Text(prize, "txtCoinReplace", "", 72, At::Center(0, -170, 500, 90), Theme::Gold);
    // Claim and video buttons share one spot at the foot of the panel, so they are alternatives
    // and should not show together.
    popup->btnClaim = Theme::Button(panel, "btnClaim", "CLAIM", Theme::Green, At::Bottom(0, 50));
    popup->btnVideo = Theme::VideoButton(panel, "btnVideo", "GET IT", Theme::Yellow, At::Bottom(0, 50));
    popup->btnClose = Theme::CloseButton(panel, "btnClose");
    // Calls ActiveReward a quarter of a second after opening, counted in real time.
    popup->ActionOpen = {popup, [popup] { popup->AfterRealtime(AppearSeconds, [popup] { popup->ActiveReward(); }); }};
}

void AddTrack(const Master& master) {
    // Unlike the other two popups, this one is not stored in the UI object, so other code has to
    // reach it another way.
    auto track = ClosedScreen<PopupShowRewards>(master);
    ObjectRef panel = Theme::Popup(track, "NEXT PRIZE", {820, 700});
    // Both icons use this spot. The slate one beneath serves as a silhouette, and the one above it
    // fills from the bottom, so the prize gains its colours as progress grows.
    const Theme::Spot picture = At::Center(0, 50, 360, 360);
    track->iconRewardBg = Theme::Icon(panel, "iconRewardBg", Sprite(), picture);
    track->iconRewardBg->color = Theme::Slate;
    track->iconReward = Theme::Icon(panel, "iconReward", Sprite(), picture);
    track->iconReward->fill = Image::Fill::FromBottom;
    track->txtCoinReward = Theme::Text(panel, "txtCoinReward", "", 64, At::Center(0, -140, 500, 80), Theme::Gold);
    auto bar = Theme::Bar(panel, "imgProcessReward", Theme::Green, At::Bottom(0, 64, 660, 70));
    track->imgProcessReward = bar;
    track->txtProcessReward = Theme::Named(bar.label, "txtProcessReward");
    Theme::CloseButton(panel, "btnClose")->onClick.Add(track, &PopupShowRewards::OnBackPressed);
}

Ref<ItemChest> AddChest(ObjectRef grid, int index) {
    auto chest = Theme::Inset(grid, fmt::format("listChest{}", index), At::Size(230, 200))->Add<ItemChest>();
    // Coin and item icons lie on the same spot, as a chest holds one or the other. The button is
    // added last at the chest's full 230 by 200, so it covers them until it is taken away.
    const Theme::Spot contents = At::Top(0, 14, 130, 130);
    chest->objRewardCoin = Theme::SpringIn(Theme::Icon(chest, "objRewardCoin", "💰", contents));
    chest->imgIconReward = Theme::Icon(chest, "imgIconReward", Sprite(), contents);
    chest->txtAmountCoin = Theme::Text(chest, "txtAmountCoin", "", 42, At::Bottom(0, 8, 210, 52), Theme::Gold);
    chest->btnChest = Theme::IconButton(chest, "btnChest", "🧰", "", Theme::Yellow, At::Size(230, 200));
    return chest;
}

void AddChests(const Master& master) {
    constexpr int Chests = 9;
    constexpr int Keys = 3;
    auto popup = master.ui->PopupChestKey = ClosedScreen<PopupChestKey>(master);
    ObjectRef panel = Theme::Popup(popup, "PICK A CHEST", {1300, 800});
    // Three columns take 3 * 230 + 2 * 16 = 722, so the grid ends at 772 from the panel's left.
    // The side group begins at 1300 - 44 - 440 = 816.
    ObjectRef grid = Theme::Grid(panel, "Chests", 3, 16, At::Left(50, -22));
    for (int i = 0; i < Chests; ++i) popup->listChest.push_back(AddChest(grid, i));

    ObjectRef side = Theme::Group(panel, "Side", At::Right(44, -22, 440, 630));
    Theme::Shine(side, At::Top(0, 10, 380, 380));
    Theme::Body(side, "Caption", "Best prize", 46, At::Top(0, 0, 400, 60));
    popup->imgIconReward = Theme::Icon(side, "imgIconReward", Sprite(), At::Top(0, 80, 240, 240));
    ObjectRef keys = Theme::Row(side, "Keys", 14, At::Bottom(0, 160));
    for (int i = 0; i < Keys; ++i)
        popup->listObjKeys.push_back(Theme::Icon(keys, fmt::format("listObjKeys{}", i), "🔑", At::Size(100)));
    // The label repeats the number in Keys as plain text, so the two must be changed together. The
    // done button below takes the same spot.
    popup->btnVideo = Theme::VideoButton(side, "btnVideo", "+3 KEYS", Theme::Yellow, At::Bottom(0, 0, 420, 130));
    popup->btnDone = Theme::Button(side, "btnDone", "DONE", Theme::Green, At::Bottom(0, 0, 420, 130));
    popup->btnClose = Theme::CloseButton(panel, "btnClose");
}

}  // namespace

void AddRewardScreens(const Master& master) {
    AddRewardPopup(master);
    AddTrack(master);
    AddChests(master);
}

}  // namespace Content

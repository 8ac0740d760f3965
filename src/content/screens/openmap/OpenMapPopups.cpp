/*
 * Builds the panels that open over the park: the upgrade list, the buff offers and the challenge
 * notices. The screens start hidden and are stored in UiController, through which other code shows
 * them. Rows and offers get their type from their position in a list, so the order of the tables
 * here must follow the enums. The lifting hints use the first row, the first offer and the name of
 * the battle button.
 */
#include "content/screens/openmap/OpenMapScreens.h"
#include "openmap/lifting/PopupBuff.h"
#include "openmap/lifting/UiUpgrade.h"
#include "openmap/walkers/Challenges.h"

using namespace Engine;

namespace Content {
namespace {

using Theme::Hidden, Theme::Named;
namespace Sprites = Theme::Sprites;

// Builds the row but does not append it. The caller does so, and passes the list's size as kind,
// so that index, object name and type agree.
Ref<ItemUpgrade> AddUpgradeRow(ObjectRef list, int kind, const char* icon, Color color) {
    ObjectRef body = Theme::Inset(list, "itemUpgrades" + std::to_string(kind), At::Size(1060, 134));
    auto row = body->Add<ItemUpgrade>();
    row->typeItemUpgrade = TypeItemUpgrade(kind);
    Theme::IconTile(body, "Icon", icon, color, At::Left(14, 0, 110, 110));
    row->txtContent = Theme::Body(body, "txtContent", "", 38, At::Left(146, 0, 450, 120));
    row->objMaxUpgrade = Theme::Text(body, "objMaxUpgrade", "MAX", 64, At::Center(), Theme::Gold);
    row->btnBuyVideo =
        Theme::IconButton(body, "btnBuyVideo", Sprites::Video(), "", Theme::Yellow, At::Right(14, 0, 130, 112));
    // On the row of 1060, the text ends at 596, this button covers 610 to 900 and the video button
    // 916 to 1046. Widening one means moving the others.
    auto pay = Theme::Button(body, "btnBuyMoney", MoneyIcon, "", Theme::Green, At::Right(160, 0, 290, 112));
    row->btnBuyMoney = pay;
    row->txtMoneyBuy = Named(pay.label, "txtMoneyBuy");
    row->iconBuy = pay.icon;
    // Two pairs in a fixed order: entries 0 and 1 are faces for the button, entries 2 and 3 are
    // pictures for its icon.
    row->iconMoneys = {Sprites::Button(Theme::Green), Sprites::Button(Theme::Grey), Sprites::Emoji(MoneyIcon),
                       Sprites::Emoji("💸")};
    return row;
}

// What differs from one offer to the next. The colour goes to the title ribbon alone, and the icon
// can be an emoji or a sprite.
struct Offer {
    const char* title;
    Theme::Picture icon;
    const char* words;
    Color color;
};

void AddOffer(UiController& ui, const Offer& offer) {
    constexpr float LegendaryOdds = 60;
    auto popup = Hidden(Theme::Screen<PopupBuff>(ui.PopupBuff, "BuffClick" + std::to_string(ui.BuffClick.size())));
    // The list has not grown yet, so its size is this offer's index: the first becomes BuffClick0
    // with type 0, and x2 LUCK, the fourth, gets type 3.
    popup->typePopup = TypePopup(ui.BuffClick.size());
    popup->percentLegendX2 = LegendaryOdds;
    ObjectRef card = Theme::Card(popup, "Panel", At::Center(0, 20, 860, 760));
    Theme::Ribbon(card, "Title", offer.title, offer.color, At::Top(0, -60, 700));
    Theme::Shine(card, At::Center(0, 140, 400, 400));
    Theme::Pulse(Theme::Icon(card, "Icon", offer.icon, At::Center(0, 140, 220)));
    popup->txtX2Luck = Theme::Body(card, "Words", offer.words, 40, At::Center(0, -50, 780));
    auto accept = Theme::Button(card, "btnAccept", "GET IT!", Theme::Yellow, At::Bottom(0, 140, 420, 130));
    ObjectRef badge = Theme::VideoBadge(accept);
    popup->btnAccept = accept;
    popup->btnNoTks = Theme::TextButton(card, "btnNoTks", "No thanks", At::Bottom(0, 24));
    ui.BuffClick.push_back(popup);

    // A second handle to a popup that is already in BuffClick, not another popup.
    if (popup->typePopup == TypePopup::popup_x2_luck) ui.popX2Luck = popup;
    // The rest concerns the double-hand offer alone. Its badge, button image and two faces are
    // handed to UiController, so that its button can change its look. It starts yellow, with the
    // video badge.
    if (popup->typePopup != TypePopup::popup_double_hand) return;
    ui.objAds = Named(badge, "objAds");
    ui.imgAccept = accept->image;
    ui.spriteAccepts = {Sprites::Button(Theme::Green), Sprites::Button(Theme::Yellow)};
}

}  // namespace

void AddUpgradePanel(const Master& master) {
    auto screen = master.ui->UiUpgrade = Hidden(Theme::Screen<UiUpgrade>(master.canvas, "UiUpgrade"));
    auto panel = Theme::Popup(screen, "UPGRADES", {1140, 830});
    ObjectRef list = Theme::Column(panel, "Rows", 10, At::Top(0, 80));
    // The position in this table is the row's TypeItemUpgrade. Five rows of 134 with four gaps of
    // 10 make 710, and from 80 down they end at 790 of the panel's 830, so a sixth row needs a
    // taller panel.
    const std::pair<const char*, Color> kinds[] = {
        {"⚡", Theme::Blue}, {"💪", Theme::Red}, {"🎈", Theme::Yellow}, {"🚀", Theme::Violet}, {"💰", Theme::Green}};
    for (auto [icon, color] : kinds)
        screen->itemUpgrades.push_back(AddUpgradeRow(list, int(screen->itemUpgrades.size()), icon, color));
    screen->btnClose = Theme::CloseButton(panel, "btnClose");
}

void AddOffers(const Master& master) {
    // The group is hidden, and so is each popup inside it, so both have to be switched on before
    // an offer can be seen.
    master.ui->PopupBuff = Hidden(Theme::Group(master.canvas, "PopupBuff"));
    // Added before the popups, so that the shade lies behind them.
    Theme::Dim(master.ui->PopupBuff);
    // The durations and amounts in these texts are words for display. Changing them here changes
    // no rule of the game.
    const Offer offers[] = {{"DOUBLE HAND", "🙌", "Lift with both hands for 30 s!", Theme::Blue},
                            {"AUTO CLICK", "👆", "Lift without tapping for 30 s!", Theme::Green},
                            {"SUPER CLICK", "🔥", "Double muscle for 30 s!", Theme::Red},
                            {"x2 LUCK", "🍀", "Gacha pet x2 luck", Theme::Violet},
                            {"FREE GEMS", Sprites::Gem(), "Get 50 gems or more!", Theme::Violet}};
    for (const Offer& offer : offers) AddOffer(*master.ui, offer);
}

void AddChallengeScreens(const Master& master) {
    UiController& ui = *master.ui;
    auto info = ui.popupInfoPk = Hidden(Theme::Screen<PopupInfoPk>(master.canvas, "PopupInfoPk"));
    // The spring works on a group of its own, which the card fills, so the card moves as one piece
    // while the screen around it stays put.
    ObjectRef card =
        Theme::Card(Theme::SpringIn(Theme::Group(info, "Spring", At::Right(80, 0, 520, 500))), "Card", At::Fill());
    Theme::IconTile(card, "Icon", "⚔", Theme::Red, At::Top(0, 30, 130, 130));
    info->txtName = Theme::Body(card, "txtName", "", 56, At::Top(0, 170, 460));
    info->txtCp = Theme::Text(card, "txtCp", "", 52, At::Top(0, 250, 460), Theme::Gold);
    // Kept in no field: AddLiftingHints looks for this name below the popup to attach its hand.
    Theme::Button(card, "btnSendLetter", "🎈", "BATTLE", Theme::Yellow, At::Bottom(0, 36, 400))
        ->onClick.Add(info, &PopupInfoPk::OnClickBattle);
    info->btnClose = Theme::CloseButton(card, "btnClose");
    // Closing merely hides the popup, so the same object serves for the next rival.
    info->btnClose->onClick.Add(info, [info] { info->SetActive(false); });

    auto status = ui.notifyStatusPk = Hidden(Theme::Screen<NotifyStatusPk>(master.canvas, "NotifyStatusPk"));
    status->txtContent = Theme::Text(Theme::SpringIn(Theme::Plate(status, "Plate", At::Top(0, 170, 1160, 96))),
                                     "txtContent", "", 42, At::Fill(20, 4, 20, 4));

    auto request = ui.uiNotifyPk = Hidden(Theme::Screen<UiNotifyPk>(master.canvas, "UiNotifyPk"));
    ObjectRef note =
        Theme::Card(Theme::SpringIn(Theme::Group(request, "Spring", At::Right(80, 0, 640, 440))), "Card", At::Fill());
    request->txtNotify = Theme::Body(note, "txtNotify", "", 38, At::Top(0, 40, 540, 220));
    request->btnAccept = Theme::Button(note, "btnAccept", "ACCEPT", Theme::Green, At::Bottom(0, 36));
    request->btnClose = Theme::CloseButton(note, "btnClose");
}

}  // namespace Content

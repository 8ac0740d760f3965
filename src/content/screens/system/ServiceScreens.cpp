/*
 * Adds the ad, promotion and reminder services to the master scene. AddServices puts the timed
 * offer, the ad countdown and a small audio strip on one canvas, then creates the controllers as
 * children of the root, and last gives each of the four result screens its own promotion panel.
 * Those screens and the main camera are read from master, so they must be there before the call.
 */
#include "content/art/theme/Theme.h"
#include "content/scenes/Master.h"
#include "content/screens/system/SystemScreens.h"
#include "content/tables/Table.h"
#include "engine/storage/Settings.h"
#include "meta/result/UiLose.h"
#include "meta/result/UiWin.h"
#include "modes/result/UiGymLose.h"
#include "modes/result/UiGymWin.h"
#include "services/ads/AdmobMediationController.h"
#include "services/ads/GadsmeSDKController.h"
#include "services/ads/InterIngame.h"
#include "services/ads/OddeAdsController.h"
#include "services/notifications/NotificationManager.h"
#include "services/promotion/MoreGamePanel.h"

using namespace Engine;

namespace Content {

namespace {

constexpr int PromotionTiles = 2;

void AddTimedOffer(const Master& master, ObjectRef canvas) {
    auto offer = master.game->InterIngame = Theme::Screen<InterIngame>(canvas, "InterIngame");
    auto card = Theme::Popup(offer, "AD BREAK", {760, 520}, Theme::Blue);
    // Only the card is hidden. The InterIngame object around it stays active, unlike the countdown
    // below, which is hidden as a whole.
    offer->panel = Theme::Hidden(Theme::Named(card.root, "panel"));
    Theme::Shine(card, At::Center(-150, 40, 340, 340));
    offer->reward = Theme::Icon(card, "reward", Theme::Sprites::Coin(), At::Center(-150, 40, 170, 170));
    offer->text = Theme::Text(card, "text", "", 96, At::Center(130, 40, 360, 120), Theme::Gold);
    Theme::Body(card, "Thanks", "A gift for your patience!", 42, At::Bottom(0, 130, 660, 56));
    offer->progress = Theme::Bar(card, "progress", Theme::Green, At::Bottom(0, 56, 620, 54));
}

void AddAdCountdown(const Master& master, ObjectRef canvas) {
    auto countdown = Theme::Plate(canvas, "UiShowAds", At::Top(0, 190, 560, 170))->Add<UiShowAds>();
    countdown->txtShowAds = Theme::Text(countdown, "txtShowAds", "", 52, At::Top(0, 18, 500, 70));
    countdown->imgLoad = Theme::Bar(countdown, "imgLoad", Theme::Yellow, At::Bottom(0, 24, 480, 42));
    master.ui->UiShowAds = Theme::Hidden(countdown);
}

// The tile is an outer group that keeps its place in the column, with a hidden card inside.
// Picture, name and description start empty, to be filled in before the card is shown.
Ref<AppInfoItem> AddPromotionTile(ObjectRef column, int index) {
    auto tile = Theme::Group(column, "listGames" + std::to_string(index), At::Size(260, 290))->Add<AppInfoItem>();
    auto card = Theme::SpriteButton(tile, "gAds", Theme::Sprites::Card(), At::Fill());
    // The click goes to the tile's own AppInfoItem, so each tile opens the game it holds.
    card->onClick.Add(tile, &AppInfoItem::OnOpenButtonClick);
    tile->gAds = Theme::Hidden(card);
    tile->Icon = Theme::Icon(card.face, "Icon", Sprite(), At::Top(0, 22, 216, 160));
    tile->Name = Theme::Body(card.face, "Name", "", 32, At::Bottom(0, 62, 224, 40));
    tile->Des = Theme::Body(card.face, "Des", "", Theme::MinTextSize, At::Bottom(0, 26, 224, 36));
    // Names and descriptions have a fixed box of one line, and the mask cuts off what runs past
    // it.
    for (Ref<Label> label : {tile->Name, tile->Des}) label->Owner().Add<Mask>();
    Theme::Text(card.face, "Mark", "AD", Theme::MinTextSize, At::TopLeft(16, 10, 60, 40));
    return tile;
}

void AddMoreGames(ObjectRef screen) {
    auto panel = Theme::Column(screen, "MoreGamePanel", 16, At::Right(16, -40))->Add<MoreGamePanel>();
    // The fallback list and the time between picks come from the settings, so they can be changed
    // without touching this code.
    panel->PromoteDefault = Settings::GetString("promotion.defaultList");
    panel->timeToLoadPromo = Settings::GetFloat("promotion.repickSeconds");
    // Two tiles of 290 with a gap of 16 make a column 596 high. More tiles need room on all four
    // result screens.
    for (int i = 0; i < PromotionTiles; ++i) panel->listGames.push_back(AddPromotionTile(panel, i));
}

// Reads the titles and the contents as two separate lists, filed together under Open_App.
DataNotification LoadReminders() {
    const Table texts = Table::Load("tables/reminders.json")["openApp"];
    return {{{TypeNoti::Open_App, {texts["titles"].List(&Table::Text), texts["contents"].List(&Table::Text)}}}};
}

}  // namespace

void AddServices(const Master& master) {
    const ObjectRef canvas = AddCanvas(master.root, "AdsCanvas", CanvasOrder::TimedOffer);
    AddTimedOffer(master, canvas);
    AddAdCountdown(master, canvas);
    // The strip spans 240 to 376 from the middle. The banners of AddAdPlaceholder end at 230 on
    // the same line, which leaves a gap of 10.
    master.ui->audioAdAnchor = AddAdStrip(canvas, "AudioAd", "🔊 Ad", 308, 136);

    master.root->AddChild<AdmobMediationController>("AdmobMediationController");
    master.root->AddChild<OddeAdsController>("OddeAdsController");
    master.root->AddChild<GadsmeSDKController>("GadsmeSDKController")->mainCamera = master.game->mainCamera;
    master.canvas->Add<GadsmeCustomInteraction>();
    master.root->AddChild<NotificationManager>("NotificationManager")->data = LoadReminders();

    const UiController& ui = *master.ui;
    // The element type is spelled out because the four screens are references to different
    // classes, from which a bare list could not deduce one type.
    for (ObjectRef screen : std::initializer_list<ObjectRef>{ui.UiGymWin, ui.UiGymLose, ui.UiWin, ui.UiLose})
        AddMoreGames(screen);
}

}  // namespace Content

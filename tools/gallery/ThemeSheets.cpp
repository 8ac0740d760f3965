/*
 * Draws two contact sheets that show the theme's widgets filled with fixed sample values, so no
 * game has to run behind them. Hud, Quests and Widgets each build their objects under the screen
 * they are given. OverTown stages the hub scenery, hangs one of these builders on a canvas in
 * front of it and returns the captured picture. The first sheet puts two such pictures into one
 * bitmap, while the second stages Widgets without the town. Both sheets are constants local to
 * this file, and the gallery program reaches them through Sheet::All().
 */
#include "Gallery.h"
#include "content/art/props/Props.h"
#include "content/art/theme/Theme.h"
#include "content/scenes/SceneLight.h"
#include "content/scenes/hub/HubScenery.h"

using namespace Engine;
using namespace Gallery;
namespace Sprites = Theme::Sprites;

namespace {

void Hud(ObjectRef screen) {
    Theme::Joystick(screen);
    // The arrow reaches the bar's fill and the dot its label. The two are set separately, so they
    // must be kept in step by hand: 640 of 1.000 is a fill of 0.64.
    auto experience = Theme::Bar(screen, "Experience", Theme::Blue, At::TopLeft(120, 42, 460, 56));
    experience->fillAmount = 0.64f;
    experience.label->text = "640 / 1.000";
    Theme::Medal(screen, "Level", Theme::Yellow, At::TopLeft(30, 14))->text = "7";
    Theme::Stat(screen, "Hearts", "❤", At::TopLeft(160, 108))->text = "612";
    Theme::Stat(screen, "Attack", "🥊", At::TopLeft(320, 108))->text = "48";

    ObjectRef wallet = Theme::Row(screen, "Wallet", 30, At::TopRight(30, 16));
    Theme::Counter(wallet, "Coins", Sprites::Coin())->text = "12.34K";
    Theme::Counter(wallet, "Gems", Sprites::Gem())->text = "450";
    Theme::IconButton(wallet, "Settings", Sprites::Gear(), "", Theme::Blue, At::Size(116));

    // The three buttons in this column pass no position of their own, whereas the gift button
    // below hangs on the screen itself and has to name its corner.
    ObjectRef offers = Theme::Column(screen, "Offers", 26, At::TopLeft(36, 220));
    Theme::VideoBadge(Theme::IconButton(offers, "Coins", Sprites::Coin(), "x1K", Theme::Green));
    Theme::VideoBadge(Theme::IconButton(offers, "Gems", Sprites::Gem(), "x250", Theme::Violet));
    Theme::IconButton(offers, "Shop", "🎩", "SHOP", Theme::Blue);
    Theme::AlertBadge(Theme::IconButton(screen, "Gift", "🎁", "GIFT", Theme::Green, At::TopRight(36, 220)));

    ObjectRef card = Theme::Card(screen, "Upgrade", At::AboveBanner(0, 0, 320, 300));
    Theme::Body(card, "Level", "LEVEL 4", 36, At::Top(0, 16));
    Theme::Icon(card, "Weight", Texture::OfModel(Props::Dumbbell(2), {.yaw = 25}), At::Top(0, 36, 160));
    Theme::Button(card, "Buy", Sprites::Coin(), "1.20K", Theme::Green, At::Bottom(0, 24, 276, 104));
    Theme::Hand(Theme::RoundButton(screen, "Tap", "💪", "TAP!", Theme::Yellow, At::BottomRight(70, 60)), "Hand",
                At::Center(60, 20));
}

void Quests(ObjectRef screen) {
    // One line of sample data. The icon takes a sprite as well as an emoji string, the count is
    // plain text that nothing compares with the progress, and a progress of exactly 1 marks a
    // finished quest.
    struct Quest {
        Theme::Picture icon;
        const char *title, *count, *reward;
        float progress;
    };
    auto panel = Theme::Popup(screen, "QUESTS", {1160, 800});
    Theme::CloseButton(panel, "Close");
    ObjectRef list = Theme::Column(panel, "List", 20, At::Center(0, -16));
    // Only the first element names its type. The element type of the list is deduced from it, and
    // the bare braces that follow are then converted to Quest.
    for (const Quest& quest : {Quest{Sprites::Coin(), "Collect 5K coins", "5K / 5K", "CLAIM", 1},
                               {"🥊", "Win 3 battles", "2 / 3", "150", 0.67f},
                               {"⭐", "Level up 5 times", "1 / 5", "40", 0.2f}}) {
        ObjectRef row = Theme::Inset(list, "Quest", At::Size(1060, 200));
        Theme::IconTile(row, "Icon", quest.icon, Theme::Blue, At::Left(30, 0));
        Theme::Body(row, "Title", quest.title, 44, At::TopLeft(196, 30, 540));
        auto bar = Theme::Bar(row, "Progress", Theme::Green, At::BottomLeft(194, 40, 530));
        bar->fillAmount = quest.progress;
        bar.label->text = quest.count;
        // The exact comparison works because 1 is stored in the table as it stands and not
        // computed. A finished quest gets a live button with a caption, the other two get a gem
        // with an amount on a button that cannot be pressed.
        if (quest.progress == 1)
            Theme::Button(row, "Claim", quest.reward, Theme::Green, At::Right(30, 0, 270));
        else
            Theme::Button(row, "Claim", Sprites::Gem(), quest.reward, Theme::Green, At::Right(30, 0, 270))
                ->interactable = false;
    }
}

// Shows widgets that the other two builders leave out, with both states of those that can be
// switched: a chosen and an unchosen tab, a toggle on and off, an arrow to either side.
void Widgets(ObjectRef screen) {
    Theme::Backdrop(screen, Theme::Blue);
    ObjectRef rows = Theme::Column(screen, "Rows", 24, At::TopLeft(30, 20));
    ObjectRef row = Theme::Row(rows, "Buttons", 20);
    Theme::VideoButton(row, "Video", "CLAIM x3");
    Theme::TextButton(row, "Decline", "No thanks");
    Theme::Tab(row, "Pets", "PETS", true);
    Theme::Tab(row, "Wings", "WINGS", false);
    for (bool on : {true, false}) Theme::Toggle(row, "Toggle", on);

    // The handle is pointed at a second row here. The first row stays in the column, as the handle
    // does not own it.
    row = Theme::Row(rows, "Others", 20);
    for (bool right : {false, true}) Theme::ArrowButton(row, "Arrow", right, {});
    Theme::TextField(row, "Field", "Your name");
    Theme::Dial(row, "Timer", Theme::Yellow)->fillAmount = 0.7f;
    Theme::Bar(row, "Power", Theme::Red, At::Size(60, 190))->fillAmount = 0.6f;
    Theme::LockCover(Theme::IconButton(row, "Map", "🗺", "", Theme::Blue), "Lock", "Lvl. 5");
    Theme::Icon(Theme::SpriteButton(row, "Bubble", Sprites::Bubble(), At::Size(170)).face, "Icon", Sprites::Coin());
    Theme::Text(Theme::Plate(row, "Plate", At::Size(240, 110)), "Words", "00:42", 56);
    Theme::Icon(row, "Tick", Sprites::Tick());

    // The card is just the surface around the list. The cells made below have to go into the list,
    // which is why its handle is the one that is kept.
    ObjectRef list =
        Theme::ScrollList(Theme::Card(screen, "Card", At::BottomLeft(40, 130, 640, 520)), "List", 3, 16, At::Fill(24));
    // Runs over the gear tiers that the props define, so a new tier appears here without a change.
    // The second tier alone gets the green frame, which puts a chosen cell beside plain ones.
    for (int tier = 0; tier < Props::GearTiers; tier++) {
        ObjectRef cell = Theme::Inset(list, "Shoe", At::Size(176));
        Theme::Icon(cell, "Icon", Texture::OfModel(Props::Shoe(tier), {.yaw = 55, .pitch = 15}), At::Fill(8));
        if (tier == 1) Theme::Image(cell, "Chosen", Sprites::Frame(), At::Fill(-4), Theme::Green);
    }
    Theme::Image(screen, "Wheel",
                 Sprites::Wheel({Theme::Red, Theme::Blue, Theme::Green, Theme::Violet, Theme::Pink, Theme::Cream}),
                 At::AboveBanner(0, 0, 520, 520));
    ObjectRef pages = Theme::Pager(screen, "Pager", 380, At::BottomRight(40, 130, 620, 400));
    for (Color color : {Theme::Cream, Theme::Gold})
        Theme::Body(Theme::Card(pages, "Page", At::Size(380, 360), color), "Words",
                    "Words on a card wrap when there is room.", 40, At::Fill(30));
    Theme::Ribbon(screen, "Ribbon", "VICTORY", Theme::Red, At::BottomRight(40, 540, 620));
}

// Takes a plain function pointer, so a builder cannot carry state and must find all it needs in
// the canvas it is given. Both pictures of the sheet go through here and thus share scenery,
// camera and waiting time.
Bitmap OverTown(Studio& studio, void (*build)(ObjectRef)) {
    studio.Stage([build](ObjectRef root) {
        Content::BuildCountryside(root, "Countryside");
        Content::AddSunAt(root, "lightLobby");
        Content::BuildTown(root);
        Theme::NameTag(root, "Name", "Unlock Lvl. 5", {4, 2, -2});
        Theme::Speech(root, "Speech", "Do you even lift?", {-4.4f, 1.4f, 0});
        // The builder receives the canvas as its screen and not the root, so what it hangs there
        // stays apart from the scenery and from the two texts placed at points in the world.
        build(root->AddChild<Canvas>("Canvas"));
    });
    studio.Look(Content::HubCameraOffset, AxisY * Content::HubCameraAim);
    // The picture shows the scene 0.6 seconds after staging, so whatever moves or appears over
    // time is caught at that moment.
    studio.Wait(0.6f);
    return studio.Capture();
}

const Sheet interface {
    "interface", [](Studio& studio) {
        // The first picture has to exist before the sheet, whose size is taken from it: the same
        // width and twice the height. The second picture is expected to have the same size.
        Bitmap hud = OverTown(studio, Hud);
        Bitmap sheet(hud.width, 2 * hud.height);
        sheet.Draw(hud, 0, hud.height);
        // The same studio is staged anew for the second picture. The first is already copied into
        // the sheet by then.
        sheet.Draw(OverTown(studio, Quests), 0, 0);
        return sheet;
    }
};

const Sheet widgets("widgets", [](Studio& studio) {
    studio.StageScreen(Widgets);
    studio.Wait(0.5f);
    return studio.Capture();
});

}  // namespace

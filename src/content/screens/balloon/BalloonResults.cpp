/*
 * Builds what is shown when a balloon race is over: the board of results and the losing and
 * winning screens. Each is made hidden and stored in master.ui, with its labels, images and
 * buttons handed to the component that runs it. The board is drawn over the losing screen, so the
 * two divide the width between them, board on the left and offer on the right. The board borrows
 * the race HUD's ranking, so that HUD must be built first.
 */
#include <fmt/format.h>

#include "content/art/effects/Fx.h"
#include "content/scenes/balloon/Places.h"
#include "content/screens/balloon/BalloonScreens.h"
#include "engine/ui/Canvas.h"
#include "meta/result/UiLose.h"
#include "meta/result/UiWin.h"
#include "modes/race/BxhEndGame.h"
#include "openmap/balloon/UiRacing.h"
#include "openmap/balloon/UiRank.h"

using namespace Engine;

namespace Content {

namespace {

using Theme::Hidden;
namespace Sprites = Theme::Sprites;

// The board and the burst share the left centre, and the revive offer with its refusal keeps to
// the right.
constexpr float BoardX = -400, OfferX = 520;

void AddEndBoard(const Master& master) {
    auto board = master.ui->bxhEndGame = Hidden(Theme::Screen<BxhEndGame>(master.canvas, "BxhEndGame"));
    // It stays up over the result's own screen, which leaves that side free for it.
    board->Owner().Add<Canvas>(Canvas::Space::Screen, CanvasOrder::Screens + 1);
    // Copied here and now, so AddRaceHud must already have filled in uiRank; AddBalloonScreens
    // calls it just before the results.
    board->UiRank = master.ui->UiRacing->uiRank;
    board->bar = {Sprites::Inset(Rgb(0xffe98a)), Sprites::Inset()};
    board->colors = {Theme::Red, Theme::Slate};

    // As high as the rows of those who raced, under the room that the ribbon takes.
    board->obj = Theme::SpringIn(Theme::Card(board, "obj", At::Center(BoardX, 0, 700, 0)));
    Theme::Stack(board->obj, 8, 30);
    auto title = Theme::Ribbon(board->obj, "Title", "RESULTS", Theme::Blue, At::Top(0, -40, 380, 88));
    // The ribbon hangs over the card's top edge. Left in the stack it would take up a row and push
    // the others down, so its parent is excused from the layout and the empty Headroom row keeps
    // the first result clear of it.
    RectTransform::Of(title->Owner().Parent()).ignoresLayout = true;
    Theme::Group(board->obj, "Headroom", At::Size(640, 26));
    ObjectRef rows = board->obj;
    // Lanes must be at least the six icons listed for this to compile, and with more lanes the
    // extra rows would get a null icon.
    constexpr const char* Medals[Lanes] = {"🥇", "🥈", "🥉", "🎈", "🎈", "🎈"};
    for (int i = 0; i < Lanes; ++i) {
        // Rows are added in order, so index i means the same racer's row in images, txtName and
        // txtDistance.
        const std::string number = std::to_string(i);
        auto row = board->images.emplace_back(Theme::Image(rows, "images" + number, board->bar[1], At::Size(640, 90)));
        Theme::Icon(row, "Medal", Medals[i], At::Left(14, 0, 74));
        board->txtName.push_back(Theme::Body(row, "txtName" + number, "", 40, At::Left(104, 0, 330, 58)));
        // A player's name may contain characters that look like markup; it is to be shown as it is
        // written.
        board->txtName.back()->richText = false;
        board->txtDistance.push_back(Theme::Body(row, "txtDistance" + number, "", 40, At::Right(24, 0, 180, 58)));
    }
}

void AddLoseScreen(const Master& master) {
    auto lose = master.ui->UiLose = Hidden(Theme::Screen<UiLose>(master.canvas, "UiLose"));
    Theme::Dim(lose);
    Theme::Wiggle(Theme::Icon(lose, "Pop", "💥", At::Center(BoardX, 0, 440)));

    // The title heads the card, over room of its own, beside the burst or the race's board.
    constexpr float TitleRoom = 60;
    // The card grows by the title's 60 and moves up by half of it, so its lower edge stays put: 40
    // - 285 and 10 - 255 both give -245. That keeps the gap of 30 above the NO THANKS button.
    ObjectRef card =
        Theme::SpringIn(Theme::Card(lose, "Offer", At::Center(OfferX, 10 + TitleRoom / 2, 430, 510 + TitleRoom)));
    Theme::Ribbon(card, "Title", "YOU LOSE", Theme::Red, At::Top(0, -60, 540));
    // DescribeBuff measures from the top of what it is given, so it gets a group that starts below
    // the title's room.
    ObjectRef offer = Theme::Group(card, "Revive", At::Fill(0, 0, 0, TitleRoom));
    lose->iconRevive = DescribeBuff(offer, "iconRevive");
    lose->btnRevive = Theme::VideoButton(offer, "btnRevive", "REVIVE", Theme::Green, At::Bottom(0, 34, 360, 112));
    lose->btnNoTks = Theme::Button(lose, "btnNoTks", "NO THANKS", Theme::Blue, At::Center(OfferX, -335, 430, 120));
}

Ref<ForceBar> AddForceBar(ObjectRef parent) {
    constexpr float Length = 700;
    auto bar = Theme::Group(parent, "forceBar", At::Size(Length, 110))->Add<ForceBar>();
    // The handle's range and the row of tiles have the same length, so that the handle's position
    // tells which tile it is over.
    bar->MaxPosition = Length;
    const float width = Length / float(bar->values.size());
    // The tiles come from the bar's own values, in their order, and share the length equally:
    // seven values would be 100 wide each. A change to the values thus needs no change here.
    for (int zone = 0; int value : bar->values) {
        const Color color = value == 2 ? Theme::Green : value == 3 ? Theme::Yellow : Theme::Red;
        ObjectRef tile =
            Theme::Image(bar, "Zone", Sprites::Button(color), At::Left(width * float(zone++), 0, width, 110));
        Theme::Text(tile, "Label", fmt::format("x{}", value), 52, At::Fill(0, 12, 0, 0));
    }
    // The moving part is a node of one unit at the bar's left end. The arrow is its child, so the
    // arrow's size and quarter turn do not disturb the position that is moved.
    bar->handle = Theme::Group(bar, "handle", At::TopLeft(0, -30, 1, 1))->Get<RectTransform>();
    Theme::Icon(bar->handle, "Arrow", Sprites::Arrow(), At::Size(84))->Owner().SetLocalEuler({0, 0, -90});
    return bar;
}

void AddWinScreen(const Master& master) {
    auto win = master.ui->UiWin = Hidden(Theme::Screen<UiWin>(master.canvas, "UiWin"));
    // The card stacks these, and is shorter on the first win, which has no button to collect without a video.
    auto panel = Theme::Popup(win, "YOU WIN", {900, 0}, Theme::Green);
    ObjectRef prize = Theme::Group(panel, "Prize", At::Size(900, 300));
    win->objFx = Theme::Shine(prize, At::Size(340));
    // The effect is sized for the world, where the storyline uses it at its own scale, so on a
    // canvas it has to be enlarged.
    Fx::Confetti.model.Instantiate(win->objFx)->Owner().SetLocalScale(130);
    Theme::Icon(prize, "Prize", "💰", At::Size(200));
    win->forceBar = AddForceBar(panel);

    win->btnX3Coin = Theme::TapArea(panel, "btnX3Coin", At::Size(520, 120));
    // Two faces for one button, both filling its tap area. The one with a video starts its label
    // at 110 rather than 20, to leave room for the icon.
    for (bool needsVideo : {true, false}) {
        ObjectRef look =
            Theme::Image(win->btnX3Coin, needsVideo ? "Video" : "Free", Sprites::Button(Theme::Yellow), At::Fill());
        if (needsVideo) Theme::Icon(look, "Icon", Sprites::Video(), At::Left(34, 6, 80));
        Theme::Text(look, "Label", "MULTIPLY", 50, At::Fill(needsVideo ? 110 : 20, 14, 20, 2));
    }
    // The label starts empty and is handed over under the name txtCoin, so that the win screen can
    // write the sum on the button itself.
    auto collect = Theme::Button(panel, "btnCollectGold", "", Theme::Green, At::Size(520, 112));
    win->btnCollectGold = collect;
    win->txtCoin = Theme::Named(collect.label, "txtCoin");
}

}  // namespace

void AddBalloonResults(const Master& master) {
    AddEndBoard(master);
    AddLoseScreen(master);
    AddWinScreen(master);
}

}  // namespace Content

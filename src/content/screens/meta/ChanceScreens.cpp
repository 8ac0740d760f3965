/*
 * Builds two games of chance: a wheel with a bar of rewards for repeated spins, and a roulette
 * whose prizes lie in a ring. The helpers create the repeated parts and append them to the lists
 * of LuckyWheel and UiLuckyGacha in order, so that an index stands for a place on the wheel, the
 * bar or the ring. The wheel's milestones and the roulette's prizes come from data that is read
 * while the screens are built.
 */
#include "content/screens/meta/MetaScreens.h"
#include "content/tables/PrizeTables.h"
#include "meta/hud/WalletLabel.h"
#include "meta/wheel/LuckyWheel.h"
#include "meta/wheel/UiLuckyGacha.h"

using namespace Engine;

namespace Content {

namespace {

void AddWheel(LuckyWheel& screen, ObjectRef panel) {
    constexpr float SlotRadius = 212;
    const Color blue = Theme::Blue, pink = Theme::Pink, green = Theme::Green, violet = Theme::Violet;
    ObjectRef stand = Theme::Group(panel, "Stand", At::Left(46, -24, 660, 660));
    screen.wheel = Theme::Image(
        stand, "wheel", Theme::Sprites::Wheel({blue, pink, green, violet, blue, pink, green, violet}), At::Fill());
    // Slot 0 is at the top and the rest follow clockwise. With eight pieces, slot 2 is turned by
    // -90 degrees and lands at (212, 0), on the right. The slots are children of the wheel and so
    // turn with it.
    for (int i = 0; i < LuckyWheel::NUMBER_PIECE_OF_WHEEL; ++i) {
        const Vec3 at = Euler(0, 0, -360.0f * float(i) / LuckyWheel::NUMBER_PIECE_OF_WHEEL) * AxisY * SlotRadius;
        auto slot = Theme::Group(screen.wheel, fmt::format("listItemRewards{}", i), At::Center(at.x, at.y, 140, 140))
                        ->Add<RewardLuckyWheel>();
        slot->iconReward = Theme::Icon(slot, "iconReward", Sprite(), At::Center(0, 8, 112, 112));
        slot->txtNumberCoin = Theme::Text(slot, "txtNumberCoin", "", 36, At::Bottom(0, 0, 150, 44));
        screen.listItemRewards.push_back(slot);
    }
    // Hangs on the stand, not on the wheel, and so stays still while the wheel turns beneath it.
    Theme::Image(stand, "Pointer", Theme::Sprites::Arrow(), At::Top(0, -34, 104, 104), Theme::Gold)
        ->Owner()
        .SetLocalEuler({0, 0, -90});
}

void AddSpinBar(LuckyWheel& screen, ObjectRef side, int milestones) {
    Theme::Body(side, "Caption", "Keep spinning to win these!", 40, At::Top(0, 0, 760, 54));
    // The bar takes its width from LuckyWheel, so positions worked out there from WidthBar fit the
    // bar drawn here.
    auto bar = Theme::Bar(side, "imgBarProcessWatchVideo", Theme::Yellow, At::Top(-20, 176, LuckyWheel::WidthBar, 44));
    screen.imgBarProcessWatchVideo = bar;
    // Makes an object tied to the bar's left end. With its pivot in the centre, an x along the bar
    // gives the middle of the marker, not its edge. The pointer and the milestones alike start at
    // 0 and are not spread out here.
    const auto marker = [&](const std::string& name, Vec2 size) {
        ObjectRef object = bar.root->AddChild(name);
        RectTransform::Of(object).Place(Anchor::Left, Vec2(0), size).SetPivot(Anchor::Center);
        return object;
    };

    // The pointer has no size of its own; it marks a point on the bar, and the medal hangs 42
    // above it.
    ObjectRef pointer = marker("rectPointNumberWatchVideoSpin", Vec2(0));
    screen.rectPointNumberWatchVideoSpin = pointer->Get<RectTransform>();
    screen.txtNumberWatchVideo = Theme::Medal(pointer, "txtNumberWatchVideo", Theme::Yellow, At::Center(0, 42, 70, 70));
    for (int i = 0; i < milestones; ++i) {
        auto item = marker(fmt::format("listItemFreeSpin{}", i), Vec2(116))->Add<ItemFreeReward>();
        item->imgBg = Theme::Image(item, "imgBg", {}, At::Fill());
        // The order counts: index 0 is the tick and index 1 the violet button. The background
        // itself starts without a picture.
        item->listSprBg = {Theme::Sprites::Tick(), Theme::Sprites::RoundButton(Theme::Violet)};
        item->icon = Theme::Icon(item, "icon", Sprite(), At::Fill(12));
        item->txtNumberSpin = Theme::Text(item, "txtNumberSpin", "", 40, At::Bottom(0, -44, 90, 48));
        screen.listItemFreeSpin.push_back(item);
    }
}

UiLuckyGacha::Cell AddPrizeCell(ObjectRef parent, const std::string& name, const Theme::Spot& spot) {
    // Icon and text follow the cell's height, so one layout serves both sizes: a board cell 206
    // high gets an icon of about 140, the prize in the popup, 320 high, one of about 218.
    const float side = spot.size.y;
    ObjectRef cell = Theme::Group(parent, name, spot);
    // Created before the frame and 14 larger on each side, the glow shows as a golden rim. After
    // the frame it would cover it.
    auto glow = Theme::Hidden(Theme::Image(cell, "objSelect", Theme::Sprites::Rounded(), At::Fill(-14), Theme::Gold));
    auto frame = Theme::Image(cell, "bgItem", {}, At::Fill());
    auto icon = Theme::Icon(cell, "iconItem", Sprite(), At::Center(0, side * 0.08f, side * 0.68f, side * 0.68f));
    return {
        frame, icon,
        Theme::Text(cell, "txtReward", "", side * 0.23f, At::Bottom(0, side * 0.08f, spot.size.x - 16, side * 0.28f)),
        glow};
}

}  // namespace

void AddWheelScreen(const Master& master) {
    auto wheel = master.ui->LuckyWheel = ClosedScreen<LuckyWheel>(master);
    ObjectRef panel = Theme::Popup(wheel, "LUCKY WHEEL", {1640, 800}, Theme::Pink);
    AddWheel(*wheel, panel);

    ObjectRef side = Theme::Group(panel, "Side", At::Right(40, -30, 860, 640));
    // There is one marker for each entry of the store's list, so the wheel's data must be in the
    // store before this screen is built. An empty list gives a bar without milestones.
    AddSpinBar(*wheel, side, int(master.store->DataLuckyWheel->ListDataReceiveFrees.size()));
    Theme::Counter(side, "txtCoins", Theme::Sprites::Coin(), At::Bottom(0, 236))
        ->Owner()
        .Add<WalletLabel>(TypeItem::Coin);

    wheel->btnFreeSpin =
        Theme::Button(side, "btnFreeSpin", "FREE SPIN", Theme::Green, At::BottomLeft(20, 70, 390, 140));
    auto clock = Theme::Stat(side, "txtClockFreeSpin", "⏰", At::BottomLeft(70, 6, 300, 56));
    wheel->txtClockFreeSpin = clock;
    // The text and the whole clock are handed over separately: hiding the root also takes the icon
    // away, which hiding the text would not.
    wheel->objClockFreeSpin = Theme::Named(clock.root, "objClockFreeSpin");

    wheel->btnVideoSpin =
        Theme::VideoButton(side, "btnVideoSpin", "SPIN", Theme::Yellow, At::BottomRight(20, 70, 390, 140));
    Theme::Body(side, "Daily", "Left today:", 36, At::BottomRight(140, 8, 230, 50));
    wheel->txtNumberDaily = Theme::Text(side, "txtNumberDaily", "", 46, At::BottomRight(70, 6, 56, 56), Theme::Gold);
    // The cross calls the screen's own OnBackPressed, so what that method checks or tidies up also
    // applies here.
    Theme::CloseButton(panel, "btnClose")->onClick.Add(wheel, &LuckyWheel::OnBackPressed);
}

void AddRouletteScreen(const Master& master) {
    // Clockwise round a ring of five by three.
    constexpr glm::ivec2 Ring[] = {{-2, 1}, {-1, 1}, {0, 1},  {1, 1},   {2, 1},   {2, 0},
                                   {2, -1}, {1, -1}, {0, -1}, {-1, -1}, {-2, -1}, {-2, 0}};
    // The ring must have one place for each prize cell. The extra steps must be whole laps,
    // because they may lengthen the run but not change where it ends: with twelve cells, 36 extra
    // steps are three laps and end on the same cell, while 40 would end four cells further on.
    static_assert(std::size(Ring) == RouletteCells && UiLuckyGacha::ExtraSteps % RouletteCells == 0);
    const Vec2 pitch{280, 236};

    auto roulette = master.ui->UiLuckyGacha = ClosedScreen<UiLuckyGacha>(master);
    roulette->DataLuckyGacha = LoadRoulette();
    roulette->bgs = {Theme::Sprites::Button(Theme::Blue), Theme::Sprites::Button(Theme::Violet)};
    roulette->iconCoin = Theme::Sprites::Coin();
    roulette->btnBack = FullScreenFrame(roulette, "LUCKY DRAW", Theme::Pink);

    ObjectRef board = Theme::Card(roulette, "Board", At::Center(0, -26, 1480, 776), Theme::Slate);
    // The cells are added in ring order, so going up by one index moves the light to a neighbour.
    // Cell 0 is the top left one, at (-560, 242). At a pitch of 280 by 236, cells of 250 by 206
    // leave gaps of 30.
    for (const Vec2 place : Ring)
        roulette->cells.push_back(AddPrizeCell(board, fmt::format("Cell{}", roulette->cells.size()),
                                               At::Center(place.x * pitch.x, place.y * pitch.y + 6, 250, 206)));
    // The ring leaves the middle of the board free from -435 to 435. The two buttons reach from
    // -385 to 385 and so clear the cells beside them.
    roulette->btnStart =
        Theme::Button(board, "btnStart", Theme::Sprites::Gem(), std::to_string(UiLuckyGacha::GEM_GACHA), Theme::Green,
                      At::Center(-200, -16, 370, 140));
    roulette->btnAdsSpin =
        Theme::VideoButton(board, "btnAdsSpin", "FREE", Theme::Yellow, At::Center(200, -16, 370, 140));
    roulette->objNotRuby = Theme::SpringIn(
        Theme::Text(board, "objNotRuby", "Not enough gems!", 44, At::Center(0, 92, 600, 54), Theme::Gold));

    // The popup is created after the board and so lies above it. Its root is what gets hidden,
    // which takes the frame and the prize along.
    auto result = Theme::Popup(roulette, "YOU WON!", {760, 700});
    roulette->objShowReward = Theme::Hidden(Theme::Named(result.root, "objShowReward"));
    Theme::Shine(result, At::Center(0, 50, 620, 620));
    roulette->result = AddPrizeCell(result, "Prize", At::Center(0, 50, 340, 320));
    roulette->btnClaim = Theme::Button(result, "btnClaim", "CLAIM", Theme::Green, At::Bottom(0, 50));
}

}  // namespace Content

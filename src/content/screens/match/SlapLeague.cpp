/*
 * Builds the slap league's popup and the screen that offers a new badge. The popup holds two
 * alternative contents, the ladder with both fighters and the closing praise, with a badge in the
 * corner that belongs to neither. AddSlapLeague builds both screens and then gives the offer the
 * league's badge as its target, which is why that step comes last.
 */
#include "content/screens/match/MatchScreens.h"
#include "content/tables/FightTables.h"
#include "modes/slap/UiBadge.h"
#include "modes/slap/UiStateSlap.h"

using namespace Engine;

namespace Content {
namespace {

using Theme::Hidden;
namespace Sprites = Theme::Sprites;

constexpr float SlotPitch = 230;
constexpr float SmallBadge = 190;
constexpr float LargeBadge = 440;

void AddLadder(UiStateSlap& league) {
    // Four slots have their centres at -345, -115, 115 and 345. The bar is three pitches long,
    // 690, and so runs from the centre of the first slot to that of the last.
    ObjectRef ladder = Theme::Group(league.objLevelState, "Ladder", At::Top(0, 92, 4 * SlotPitch, 170));
    league.imgBar = Theme::Bar(ladder, "imgBar", Theme::Green, At::Size(3 * SlotPitch, 40));
    for (int n = 0; UiStateSlap::Slot & slot : league.slots) {
        // The number is taken before n is raised on the next line, so the names count from 0. By
        // the time the crown is chosen n is already one higher, which is why comparing it with the
        // slot count picks out the last slot.
        const std::string number = std::to_string(n);
        ObjectRef place = Theme::Group(ladder, "Slot", At::Center((float(n++) - 1.5f) * SlotPitch, 0, 130, 130));
        slot.bgOff = Theme::Card(place, "bgOffs" + number, At::Fill(), Theme::Grey);
        Theme::Text(slot.bgOff, "Unknown", n == std::ssize(league.slots) ? "👑" : "?", 70, At::Fill(0, 8, 0, 0));
        slot.bgOn = Theme::Pulse(Theme::Group(place, "bgOns" + number, At::Fill(-16)), 0.04f);
        slot.icon = PortraitFrame(slot.bgOn, "icons" + number, Theme::Yellow, At::Fill());
        // Added last, the tick card covers the other two states of the slot when it is shown.
        slot.bgTick = Theme::Card(place, "bgTicks" + number, At::Fill(), Theme::Green);
        Theme::Icon(slot.bgTick, "Tick", Sprites::Tick(), At::Fill(22));
    }
}

// The side is -1 for the left card and 1 for the right, and mirrors the layout. On the left the
// card sits at -350, with its portrait at -130 towards the outer edge and its counters at 112
// towards the middle.
UiStateSlap::Fighter AddFighter(ObjectRef parent, const std::string& who, float side, Color color) {
    ObjectRef card = Theme::Inset(parent, who, At::Top(side * 350, 290, 520, 320));
    auto name = Theme::Text(card, "txtName" + who, "", 46, At::Top(0, 8, 480, 70), Lerp(color, White, 0.5f));
    // Names are shown letter by letter, so a name that contains markup does not change the look of
    // the label.
    name->richText = false;
    return {PortraitFrame(card, "imgIcon" + who, color, At::Bottom(side * 130, 20, 220, 220)), name,
            Theme::Counter(card, "txtHealth" + who, "❤", At::Bottom(-side * 112, 146, 232, 68)),
            Theme::Counter(card, "txtPower" + who, "👋", At::Bottom(-side * 112, 50, 232, 68))};
}

Ref<UiStateSlap> AddPanel(const Master& master) {
    auto league = Hidden(Theme::Screen<UiStateSlap>(master.canvas, "UiStateSlap"));
    auto panel = Theme::Popup(league, "SLAP LEAGUE", {1320, 810}, Theme::Yellow);
    ObjectRef running = league->objLevelState = Theme::Group(panel, "objLevelState");
    AddLadder(*league);
    league->you = AddFighter(running, "You", -1, Theme::Blue);
    league->opponent = AddFighter(running, "Opponent", 1, Theme::Red);
    Theme::Text(running, "Versus", "VS", 96, At::Top(0, 380, 170, 140), Theme::Gold);
    league->btnBattle = Theme::Button(running, "btnBattle", "👋", "BATTLE", Theme::Green, At::Bottom(0, 40, 460, 140));
    league->objTutHand = Hidden(Theme::Hand(league->btnBattle, "objTutHand", At::Center(170, -20)));

    // Lies in the same panel as objLevelState and starts hidden; showing it without hiding the
    // other would draw one over the other.
    ObjectRef over = league->objMaxLevel = Hidden(Theme::Group(panel, "objMaxLevel"));
    Theme::Shine(over, At::Center(0, 110, 480, 480));
    Theme::Icon(over, "Trophy", "🏆", At::Center(0, 120, 280));
    Theme::Text(over, "Title", "SLAP CHAMPION!", 80, At::Center(0, -90, 1000), Theme::Gold);
    Theme::Body(over, "Words", "Nobody is left to slap.", 40, At::Center(0, -170, 1000));
    league->btnBackHome = Theme::Button(over, "btnBackHome", "HOME", Theme::Blue, At::Bottom(0, 40));

    // The corner hangs on the panel itself, so the badge stays visible whichever of the two
    // contents is shown.
    ObjectRef corner = Theme::Group(panel, "BadgePlace", At::TopLeft(-30, -60, SmallBadge, SmallBadge));
    league->objLight = Theme::Group(corner, "objLight");
    Theme::Shine(league->objLight, At::Size(SmallBadge * 1.9f));
    league->imgBadge = Theme::Icon(corner, "imgBadge", {}, At::Fill());
    league->btnClose = Theme::CloseButton(panel, "btnClose");
    return league;
}

Ref<UiBadge> AddBadgeOffer(const Master& master) {
    auto offer = Hidden(Theme::Screen<UiBadge>(master.canvas, "UiBadge"));
    Theme::Dim(offer, 0.82f);
    Theme::Shine(offer, At::Center(0, 90, 1000, 1000));
    Theme::Ribbon(offer, "Title", "NEW BADGE", Theme::Violet, At::Center(0, 400, 680));
    offer->imgIcon = Theme::Icon(offer, "imgIcon", {}, At::Center(0, 90, LargeBadge));
    Theme::SpringIn(offer->imgIcon, 0.1f);
    offer->txtCaption = Theme::Text(offer, "txtCaption", "", 76, At::Center(0, -180, 1200), Theme::Gold);
    offer->btnGetBadge = Theme::Button(offer, "btnGetBadge", "CLAIM", Theme::Green, At::Center(0, -320, 420, 140));
    // The two lists run in parallel: an index must mean the same badge in both, so they are filled
    // together.
    for (const Badge& badge : Badges()) {
        offer->icons.push_back(badge.icon);
        offer->captions.push_back(badge.caption);
    }
    offer->UiGetBadge = {"UiGetBadge", [](ObjectRef root) {
                             Theme::Place(root, At::Size(SmallBadge));
                             auto flying = root->Add<UiGetBadge>();
                             flying->imgRank = Theme::Icon(root, "imgRank", {}, At::Fill());
                             // The root has the size of the small badge, and the picture is
                             // enlarged by 440 / 190, about 2.32, to match the badge on the offer.
                             // At a scale of 1 it would fit the badge in the league's corner.
                             flying->imgRank->Owner().SetLocalScale(LargeBadge / SmallBadge);
                         }};
    return offer;
}

}  // namespace

void AddSlapLeague(const Master& master) {
    master.ui->UiStateSlap = AddPanel(master);
    master.ui->UiBadge = AddBadgeOffer(master);
    master.ui->UiBadge->target = master.ui->UiStateSlap->imgBadge;
}

}  // namespace Content

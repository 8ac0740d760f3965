/*
 * Builds three interfaces of the champion modes: the popup with the high score, the offer of a
 * ready-made champion, and the speed gauge with its power bar. Each builder makes a screen from
 * the master, stores it in master.ui, and hands the widgets that change to fields of the screen's
 * component, so master.ui must exist first. Layout and wiring are all that happens here; the
 * screen components hold the behaviour. The gauge's coloured arcs are templates in itemBarSpeeds,
 * while its needle is built in place.
 */
#include "content/art/people/Person.h"
#include "content/scenes/champion/Champions.h"
#include "content/screens/match/MatchScreens.h"
#include "engine/ui/Canvas.h"
#include "modes/champion/UiBarSpeed.h"
#include "modes/champion/UiChooseRole.h"
#include "modes/champion/UiMatchHighScore.h"

using namespace Engine;

namespace Content {

// Defined in Champions.cpp and declared here by hand, so both signatures must change together.
// Ranks run from 0 to 5; any other makes the lookup of the champion's looks throw.
People::Person SpecialChampion(int rank);

namespace {

using Theme::Hidden, Theme::Named;
namespace Sprites = Theme::Sprites;

// An arc of the gauge in degrees, with zero at the needle's upright position. The from angle must
// be the larger: a reversed zone would get a negative fill and no tiles.
struct Zone {
    float from, to;
    TypeSpeed speed;
};
constexpr float NeedleLength = 250;
constexpr float TileDegrees = 4;

Color ZoneColor(TypeSpeed speed) {
    return speed == TypeSpeed::high ? Theme::Red : speed == TypeSpeed::medium ? Theme::Yellow : Theme::Green;
}

void AddEntry(const Master& master) {
    auto entry = master.ui->UiMatchHighScore =
        Hidden(Theme::Screen<UiMatchHighScore>(master.canvas, "UiMatchHighScore"));
    auto panel = Theme::Popup(entry, "CHAMPION", {1000, 760}, Theme::Red);
    ObjectRef stage = Theme::Inset(panel, "Stage", At::Top(0, 100, 860, 330), Rgb(0xffe1a8));
    Theme::Shine(stage, At::Size(320), White);
    entry->imgBanner = Theme::Icon(stage, "imgBanner", {}, At::Center(-220, 0, 200, 200));
    // Both lists keep the same order, glove with fist and brick with leg, so an entry moved in one
    // must move in the other.
    entry->iconBanners = {Sprites::Emoji("🥊"), Sprites::Emoji("🧱")};
    entry->imgIcon = Theme::Icon(stage, "imgIcon", {}, At::Center(0, 0, 220, 220));
    entry->icons = {Sprites::Emoji("👊"), Sprites::Emoji("🦵")};
    Theme::Icon(stage, "Trophy", "🏆", At::Center(230, 0, 180, 180));
    entry->txtHighScore =
        Theme::Text(panel, "txtHighScore", "HIGH SCORE: 0", 60, At::Top(0, 450, 820, 90), Theme::Gold);
    const Theme::Spot action = At::Bottom(0, 60, 460, 140);
    entry->btnFight = Theme::Button(panel, "btnFight", "👊", "FIGHT", Theme::Green, action);
    // Spans -90 to 350 across the panel and btnFight -230 to 230, so the two cover each other if
    // shown together.
    entry->btnCooldown =
        Theme::VideoButton(panel, "btnCooldown", "SKIP REST", Theme::Yellow, At::Bottom(130, 60, 440, 140));
    // A child of the skip button, so it hides along with it, though it sits to the left of it.
    entry->txtCooldown = Theme::Counter(entry->btnCooldown, "txtCooldown", "⏱", At::Center(-370, 0, 250, 80));
    entry->btnBack = Theme::CloseButton(panel, "btnBack");
}

void AddRoleOffer(const Master& master) {
    auto offer = master.ui->UiChooseRole = Hidden(Theme::Screen<UiChooseRole>(master.canvas, "UiChooseRole"));
    offer->isAutoSetSortingLayer = false;
    auto panel = Theme::Popup(offer, "BE A LEGEND", {1180, 800}, Theme::Violet);
    Theme::Body(panel, "Terms", "Skip the training and hit twice as hard", 40, At::Top(0, 95, 1000, 60));
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -270.0f : 270.0f;
        ObjectRef card = Theme::Inset(panel, side == 0 ? "Left" : "Right", At::Top(x, 170, 440, 400), Rgb(0xd9c4ff));
        Theme::Shine(card, At::Size(420), White);
        // The left card shows rank 5 and the right one rank 4, the top two champions.
        Theme::Icon(card, "Champion", People::FullPortrait(SpecialChampion(side == 0 ? 5 : 4)), At::Fill(10));
        auto button = Theme::VideoButton(panel, side == 0 ? "btnLeft" : "btnRight", "TAKE", Theme::Green,
                                         At::Bottom(x, 100, 380, 120));
        (side == 0 ? offer->btnLeft : offer->btnRight) = button;
    }
    offer->btnNoThanks = Theme::TextButton(panel, "btnNoThanks", "No thanks, I'll train", At::Bottom(0, 20, 600, 70));
}

TemplateOf<ItemBarSpeed> BarLayout(std::string name, std::vector<Zone> zones) {
    // The zones are captured by value, because a builder run after this function returns could not
    // refer to its parameter.
    return TemplateOf<ItemBarSpeed>(std::move(name), [zones](ObjectRef root) {
        auto bar = root->Add<ItemBarSpeed>();
        Theme::Place(root, At::Size(2 * NeedleLength, NeedleLength));
        for (const Zone& zone : zones) {
            // These lists and trans gain one entry per zone, so one index means the same zone in
            // all of them.
            bar->barAngles.push_back({zone.from, zone.to});
            bar->typeSpeeds.push_back(zone.speed);
            // The share of the whole 120 degree sweep: a zone from 30 to 10 gives 20 / 120, about
            // 0.17.
            bar->fillAngles.push_back({(zone.from - zone.to) / 120, zone.speed});
            bar->fills.push_back(bar->fillAngles.back().fill);
            ObjectRef holder = Theme::Group(root, "Zone", At::Bottom(0, 0, 1, 1));
            bar->trans.push_back(holder);
            // Whole tiles only: 30 degrees takes eight, the last reaching 2 degrees past the
            // zone's end. The small margin stops rounding from adding one more.
            for (float angle = zone.to; angle < zone.from - 0.01f; angle += TileDegrees) {
                ObjectRef pivot = Theme::Group(holder, "Tile", At::Size(1, 1));
                pivot->SetLocalEuler({0, 0, angle + TileDegrees / 2});
                // Set off from the pivot, so the pivot's turn carries it along the arc. At radius
                // 200 a step is about 14 units, so faces 40 wide overlap without gaps.
                Theme::Image(pivot, "Face", Sprites::Rounded(), At::Center(0, NeedleLength * 0.8f, 40, 90),
                             ZoneColor(zone.speed));
            }
        }
    });
}

void AddSpeedBar(const Master& master) {
    auto bar = master.ui->UiBarSpeed = MatchScreen<UiBarSpeed>(master, "UiBarSpeed");
    // Fully transparent, yet it fills the screen and blocks the pointer, so a tap anywhere lands
    // on it.
    bar->imgCanvas = Theme::Image(bar, "imgCanvas", {}, At::Fill(), Black.WithAlpha(0));
    bar->imgCanvas->blocksPointer = true;
    bar->imgCanvas->Owner().Add<BarSpeedTaps>()->bar = bar;
    // Goes with the panel that takes the first tap. Left of the gauge, clear of the kicker above it, and of the power
    // bar and the fist that take the gauge's place later.
    auto caption =
        Theme::Text(bar->imgCanvas, "Caption", "TAP ANYWHERE!", 56, At::AboveBanner(-460, 140, 440, 70), Theme::Gold);
    // Zones run from 60 down to -60, each starting where the last ended, so the fills add up to
    // one. The red zone takes 20 degrees in the middle of the first layout, but only 15 at one end
    // of the second.
    bar->itemBarSpeeds = {
        BarLayout("Bar.Even", {{60, 30, TypeSpeed::nor},
                               {30, 10, TypeSpeed::medium},
                               {10, -10, TypeSpeed::high},
                               {-10, -30, TypeSpeed::medium},
                               {-30, -60, TypeSpeed::nor}}),
        BarLayout("Bar.Edge", {{60, 45, TypeSpeed::high},
                               {45, 15, TypeSpeed::medium},
                               {15, -40, TypeSpeed::nor},
                               {-40, -60, TypeSpeed::medium}}),
    };
    // Low, so that the trainee stays in view above it once the needle has stopped.
    ObjectRef gauge = Theme::Group(bar, "Gauge", At::AboveBanner(0, -10, 2 * NeedleLength + 80, NeedleLength + 120));
    gauge->SetLocalScale(0.8f);
    bar->objInitBar = Theme::Group(gauge, "objInitBar", At::Bottom(0, 40, 1, 1));
    // Same spot as objInitBar, so both share one centre.
    bar->obj = Theme::Group(gauge, "obj", At::Bottom(0, 40, 1, 1));
    // Centred at 0.45 of the length and 0.9 long, so its foot is on the pivot and its tip, at 225,
    // ends within the tiles, which span 155 to 245.
    Theme::Image(bar->obj, "Needle", Sprites::Rounded(), At::Center(0, NeedleLength * 0.45f, 18, NeedleLength * 0.9f),
                 Theme::Ink);
    Theme::Icon(bar->obj, "Hub", Sprites::Emoji("⚙"), At::Center(0, 0, 80));

    bar->objPower = Hidden(Theme::Group(bar, "objPower", At::AboveBanner(0, 60, 900, 260)));
    bar->transDotween = Theme::Group(bar->objPower, "transDotween", At::Top(0, 0, 220, 170));
    Theme::Icon(bar->transDotween, "Fist", "👊", At::Fill());
    bar->imgValue = Theme::Bar(bar->objPower, "imgValue", Theme::Red, At::Bottom(0, 0, 820, 80));
    // The stars of training rise clear of all three, which are drawn over them.
    for (ObjectRef over : {ObjectRef(caption), gauge, bar->objPower}) over->Add<Obstruction>();
}

}  // namespace

// Champions.cpp declares this itself, so a new signature must be repeated there.
void AddChampionScreens(const Master& master) {
    AddEntry(master);
    AddRoleOffer(master);
    AddSpeedBar(master);
}

}  // namespace Content

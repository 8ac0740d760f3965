/*
 * Builds what is seen during a match: the health bars, the slap meter, the clock, the booster
 * buttons of each mode, and the numerals that count down to the start. Each part is a match screen
 * of its own, stored in UiController or, for the slap meter, in GameManager. The meter takes its
 * bands and factors from PowerATK, so that the picture agrees with the values there. The numerals
 * are painted from strokes when their textures are made.
 */
#include "content/art/paint/Painter.h"
#include "content/screens/match/MatchScreens.h"
#include "modes/match/UiBooster.h"
#include "modes/match/UiCooldownBattle.h"
#include "modes/match/UiPvp.h"
#include "modes/match/UiStart.h"
#include "modes/slap/PowerATK.h"

#include <fmt/core.h>

using namespace Engine;
using Art::Brush, Art::Painter, Art::Region;

namespace Content {
namespace {

using Theme::Hidden, Theme::Named;
namespace Sprites = Theme::Sprites;

// Half the gauge's width before scaling: 2 * 245 * 1.6 = 784 units on the screen.
constexpr float NeedleSwing = 245;
constexpr float MeterScale = 1.6f;
// From the outermost band to the middle one. There must be exactly one more colour than PowerATK
// has edges, since the band after the last edge is taken as the middle.
constexpr std::array BandColors{Rgb(0x35b8ff), Theme::Green, Rgb(0xffdd2e), Rgb(0xff8a1f), Theme::Red};

// Builds one fighter's half, where side is -1 for the left and 1 for the right and mirrors every
// position. The bar covers 80 to 690 from the middle and the portrait 680 to 840, which is the
// edge of the 1680 wide group, so the portrait laps over the bar's end by 10.
UiPvp::Side AddHealthBar(ObjectRef hud, const std::string& who, float side, Color color) {
    auto bar = Theme::Bar(hud, "barHeart" + who, color, At::Center(side * 385, -20, 610, 64));
    // Both bars drain toward their owner's face.
    if (side > 0) bar->fill = Image::Fill::FromRight;
    auto name = Theme::Text(hud, "txtName" + who, "", 42, At::Center(side * 420, 44, 500, 60));
    name->alignment = side < 0 ? Anchor::Left : Anchor::Right;
    // A name is shown as it is written, so that markup characters in it are not read as styling.
    name->richText = false;
    auto damage = Theme::Text(hud, "txtAtk" + who, "", 84, At::Center(side * 520, -116, 320, 110), Theme::Gold);
    Hidden(Theme::SpringIn(damage, 0.01f));
    // The values go by position, so their order has to match the members of Side.
    return {bar, PortraitFrame(hud, "icon" + who, color, At::Center(side * 760, 0, 160, 160)), name,
            Named(bar.label, "txtHeart" + who), damage};
}

void AddHealthBars(const Master& master) {
    auto pvp = master.ui->UiPvp = MatchScreen<UiPvp>(master, "UiPvp");
    ObjectRef hud = Theme::Group(pvp, "Bars", At::Top(0, 136, 1680, 160));
    pvp->you = AddHealthBar(hud, "You", -1, Theme::Blue);
    pvp->opponent = AddHealthBar(hud, "Opponent", 1, Theme::Red);
    Theme::Text(hud, "Versus", "VS", 76, At::Center(0, -16, 150, 100), Theme::Gold);
    pvp->speedBar = 8;
}

// Draws the bands from the outside in, each as a mirrored pair, and the middle one once across the
// centre. The needle and its factor text come last, so they lie over the bands.
void AddSlapMeter(const Master& master) {
    auto meter = master.game->PowerATK = MatchScreen<PowerATK>(master, "PowerATK");
    ObjectRef gauge = Theme::Group(meter, "Gauge", At::AboveBanner(0, 40, 2 * NeedleSwing, 56));
    gauge->SetLocalScale(MeterScale);
    Theme::Image(gauge, "Rim", Sprites::Rounded(), At::Fill(-12, -7, -12, -7), Theme::Ink);
    // Starts 4 units beyond the swing, so that the needle still points at the outer band at the
    // end of its way.
    float outer = NeedleSwing + 4;
    for (std::size_t band = 0; band < BandColors.size(); ++band) {
        const bool isMiddle = band == PowerATK::BandEdges.size();
        // A band reaches from outer in to its edge. For the middle one the inner end is -outer,
        // which puts its centre at 0 and makes it twice outer wide. The edges must fall from band
        // to band, or a width turns negative.
        const float inner = isMiddle ? -outer : PowerATK::BandEdges[band];
        for (float side : {-1.0f, 1.0f}) {
            // The 2 units taken off leave a thin line of the rim between bands. With an edge at
            // 180, for example, the first band would be 249 - 180 - 2 = 67 wide, centred at 214.5
            // on either side.
            ObjectRef zone = Theme::Image(
                gauge, "Band", {}, At::Center(side * (outer + inner) / 2, 0, outer - inner - 2, 52), BandColors[band]);
            Theme::Image(zone, "Gloss", {}, At::Fill(0, 36, 0, 4), White.WithAlpha(0.3f));
            Theme::Text(zone, "Factor", fmt::format("x{}", PowerATK::values[band]), 30, At::Size(90, 44))
                ->Owner()
                .SetLocalScale(isMiddle ? 1 : 0.62f);
            if (isMiddle) break;
        }
        // The next band begins where this one ends, so the bands leave no unassigned stretch.
        outer = inner;
    }
    meter->objTargetTween = Theme::Group(gauge, "objTargetTween", At::Center(NeedleSwing, 0));
    ObjectRef needle = Theme::Group(gauge, "objKim", At::Size(20, 56));
    meter->objKim = needle->Get<RectTransform>();
    Theme::Icon(needle, "Point", Sprites::Arrow(), At::Center(0, 40, 52))->Owner().SetLocalEuler({0, 0, -90});
    meter->txtATK = Theme::Text(needle, "txtATK", "", 40, At::Center(0, 86, 180, 54), Theme::Gold);
}

void AddClock(const Master& master) {
    auto clock = master.ui->UiCooldownBattle = MatchScreen<UiCooldownBattle>(master, "UiCooldownBattle");
    clock->txtCooldown = Theme::Counter(clock, "txtCooldown", "⏱", At::Top(0, 30, 250, 96));
}

// Every booster gets a video badge; a caller that wants to switch the badge has to look it up
// below the button, as the combo does.
Theme::ButtonParts Booster(ObjectRef group, Theme::Name name, const char* icon, Theme::Name caption, Color color) {
    auto button = Theme::IconButton(group, name, icon, caption, color, At::Size(164));
    Theme::VideoBadge(button);
    Theme::Wiggle(button.icon, 6);
    return button;
}

// Makes one hidden group for each mode, all in the same corner, so only one should be shown at a
// time. The dimming is made first and so lies behind the buttons.
void AddBoosters(const Master& master) {
    UiBooster& panel = *(master.ui->UiBooster = MatchScreen<UiBooster>(master, "UiBooster"));
    panel.bg = Named(Theme::Dim(&panel), "bg");
    // What rises over a match, as the stars of a training, keeps clear of them, and so do the names over the fighters.
    auto group = [&](Theme::Name name) {
        ObjectRef column = Hidden(Theme::Column(&panel, name, 40, At::BottomLeft(60, 110)));
        column->Add<Obstruction>();
        return column;
    };
    using Theme::Blue, Theme::Green, Theme::Red, Theme::Violet, Theme::Yellow;

    panel.objSlap = group("objSlap");
    panel.btnHealtSlap = Booster(panel.objSlap, "btnHealtSlap", "💖", "HEAL", Green);
    panel.btnFireSlap = Booster(panel.objSlap, "btnFireSlap", "🔥", "x2 SLAP", Violet);
    panel.btnShieldSlap = Booster(panel.objSlap, "btnShieldSlap", "🍳", "SHIELD", Blue);

    panel.objBoxing = group("objBoxing");
    panel.btnHealtBoxing = Booster(panel.objBoxing, "btnHealtBoxing", "💖", "HEAL", Green);
    panel.btnAtkDown = Booster(panel.objBoxing, "btnAtkDown", "⚡", "POWER", Violet);
    panel.btnComboBoxing = Booster(panel.objBoxing, "btnComboBoxing", "🥊", "COMBO", Yellow);
    // Booster does not return its badge, so it is found by its name and then renamed. A later
    // search for "VideoBadge" below this button would no longer find it.
    panel.objAdsBoxing = Named(panel.btnComboBoxing->Owner().FindBelow("VideoBadge"), "objAdsBoxing");
    panel.objTutHandBoxing = Hidden(Theme::Hand(panel.btnComboBoxing, "objTutHandBoxing", At::Center(56, 10)));

    panel.objPush = group("objPush");
    panel.btnPush = Booster(panel.objPush, "btnPush", "💥", "PUSH!", Red);

    panel.objRunning = group("objRunning");
    panel.btnX2SpeedRun = Booster(panel.objRunning, "btnX2SpeedRun", "👟", "x2 SPEED", Violet);
    panel.btnAutoClickRun = Booster(panel.objRunning, "btnAutoClickRun", "👆", "AUTO", Green);

    panel.objBoxingGame = group("objBoxingGame");
    panel.btnAddTime = Booster(panel.objBoxingGame, "btnAddTime", "⏱", "+30 SEC", Blue);
    panel.btnX2SpeedTrain = Booster(panel.objBoxingGame, "btnX2SpeedTrain", "⚡", "x2 SPEED", Violet);
    panel.btnAutoClickBoxingGame = Booster(panel.objBoxingGame, "btnAutoClickBoxingGame", "👆", "AUTO", Green);
}

// Colour and strokes are captured by value, since the painting may run after this function has
// returned.
Sprite Numeral(Color color, const Region& strokes) {
    const Vec2 size{200, 200};
    return {Texture::Make([=] {
                Painter p(size, 2);
                // The same shape, 9 units thicker and 7 lower, goes under the numeral and gives it
                // a heavy lower edge. It has to be painted first.
                p.Fill(strokes.Grown(9).Moved({0, -7}), Theme::Ink);
                p.Inked(strokes, Brush::Linear({0, 40}, color, {0, 190}, Lerp(color, White, 0.6f)), Theme::Ink, 9);
                return p.Finish();
            }),
            size};
}

void AddCountdown(const Master& master) {
    constexpr float Pen = 32;
    // Built once and kept for later calls. They stand in the order 1, 2, 3, so index 0 shows the
    // 1. The strokes have to meet: the arc of the 2 ends at -35 degrees, at 100 + 35 * cos(35) =
    // 129 and 126 - 35 * sin(35) = 106, which is where its line begins.
    static const std::array numerals{
        Numeral(Theme::Green, Region::Line({{72, 134}, {106, 160}, {106, 42}}, Pen)),
        Numeral(Theme::Yellow,
                Region::Arc({100, 126}, 35, -35, 165, Pen) | Region::Line({{129, 106}, {66, 44}, {136, 44}}, Pen)),
        Numeral(Theme::Red, Region::Arc({98, 134}, 29, -90, 150, Pen) | Region::Arc({98, 72}, 33, -150, 90, Pen)),
    };
    auto start = master.ui->UiStart = MatchScreen<UiStart>(master, "UiStart");
    start->bg = Named(Theme::Dim(start), "bg");
    start->imgCooldown = Theme::Dial(start, "imgCooldown", Theme::Gold, At::Size(560));
    start->imgNumber = Theme::Icon(start, "imgNumber", {}, At::Size(460));
    start->iconNumbers = numerals;
}

}  // namespace

void AddMatchHud(const Master& master) {
    AddHealthBars(master);
    AddSlapMeter(master);
    AddClock(master);
    AddBoosters(master);
    AddCountdown(master);
}

}  // namespace Content

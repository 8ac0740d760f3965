/*
 * Builds the balloon mode's screens: the waiting room, the pumping gauge, the offer of buffs and
 * the race HUD, then the results. The pictures of balloons are painted in code from one shape, so
 * the gauge, its outline and the buff icons match. The Buffs table joins a type to its icon and
 * words, and the offer, the HUD and the captions all draw on it. The main lobby must exist
 * beforehand, since its push button is extended here. AddBalloonScreens runs the steps in the
 * order they depend on each other.
 */
#include "content/screens/balloon/BalloonScreens.h"

#include <algorithm>

#include "content/art/paint/Painter.h"
#include "content/art/people/Person.h"
#include "content/scenes/balloon/Places.h"
#include "content/screens/match/MatchScreens.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/balloon/PumpButtons.h"
#include "openmap/balloon/UiBattleTime.h"
#include "openmap/balloon/UiMatching.h"
#include "openmap/balloon/UiRacing.h"
#include "openmap/balloon/UiRank.h"
#include "openmap/balloon/UiShowBuff.h"

using namespace Art;
using namespace Engine;

namespace Content {

namespace {

using Theme::Hidden, Theme::Named;
namespace Sprites = Theme::Sprites;

// Takes the sprite by value, so the resized copy leaves the caller's own sprite as it was.
Sprite Sized(Sprite sprite, float side) {
    sprite.size = Vec2(side);
    return sprite;
}

// Offsets are fractions of size, with y upwards. An ellipse makes the body, a triangle draws it
// down to a neck, and a small one below is the knot. It reaches from -0.46 to 0.45, so a size of
// 100 at (50, 50) covers 4 to 95 and just fits a canvas of 100.
Region BalloonShape(Vec2 at, float size) {
    auto point = [=](float x, float y) { return at + Vec2(x, y) * size; };
    return Region::Ellipse(point(0, 0.06f), Vec2(0.36f, 0.39f) * size) |
           Region::Polygon({point(-0.28f, -0.17f), point(0, -0.41f), point(0.28f, -0.17f)}) |
           Region::Polygon({point(-0.06f, -0.46f), point(0.06f, -0.46f), point(0, -0.36f)});
}

// Shading runs from a darker foot to the plain colour at the middle, and the ink is 2.5% of the
// size, so large and small balloons look alike. The arc from 110 to 155 degrees puts the shine at
// the upper left.
void PaintBalloon(Painter& p, Vec2 at, float size, Color color) {
    p.Inked(BalloonShape(at, size), Brush::Linear(at - Vec2(0, size / 2), color.Shaded(0.75f), at, color), Theme::Ink,
            size * 0.025f);
    p.Fill(Region::Arc(at + Vec2(0, 0.06f * size), 0.25f * size, 110, 155, 0.06f * size), White.WithAlpha(0.8f));
}

// Painting is done on a square of 100 by 100 whatever the side, which only sets how large the
// sprite is shown. The painter is captured by value, so the texture's recipe does not depend on
// this call's arguments staying alive.
Sprite Painted(float side, std::function<void(Painter&)> paint) {
    return {Texture::Make([paint] {
                Painter p({100, 100}, 4);
                paint(p);
                return p.Finish();
            }),
            Vec2(side)};
}

struct Buff {
    TypeShowBuff type;
    Sprite icon;
    const char* title;
    const char* promise;
};

/// By TypeShowBuff.
const std::vector<Buff>& Buffs() {
    constexpr float Side = 130;
    auto emoji = [](const char* character) { return Sized(Sprites::Emoji(character), Side); };
    // The order is relied on: AddRaceHud looks a buff up with int(type) as the index, so a new
    // type needs its row at the matching place. The list is made once, so the offer, the HUD and
    // the captions work from the same icons.
    static const std::vector<Buff> buffs{
        {TypeShowBuff::X2_Balloon,
         Painted(Side,
                 [](Painter& p) {
                     PaintBalloon(p, {68, 56}, 74, Theme::Blue);
                     PaintBalloon(p, {32, 44}, 74, Theme::Red);
                 }),
         "X2 BALLOON", "Fly twice as fast"},
        {TypeShowBuff::X2_SizeBalloon,
         Painted(Side,
                 [](Painter& p) {
                     PaintBalloon(p, {50, 50}, 98, Theme::Yellow);
                     p.Inked(Region::Polygon({{43, 32}, {57, 32}, {57, 54}, {69, 54}, {50, 78}, {31, 54}, {43, 54}}),
                             White, Theme::Ink, 2.5f);
                 }),
         "X2 SIZE", "Holds twice the air"},
        {TypeShowBuff::Shield_Balloon, emoji("🛡"), "SHIELD", "Never bursts"},
        {TypeShowBuff::Slow, emoji("🐌"), "SLOW", "Slow them all down"},
        {TypeShowBuff::Lightning, emoji("⚡"), "LIGHTNING", "Strike a rival out"},
        {TypeShowBuff::Ice_Bound, emoji("🧊"), "ICE", "Freeze them all"},
        {TypeShowBuff::SpeedVIP, emoji("🚀"), "SPEED", "A burst of speed"},
        {TypeShowBuff::Meteorite, emoji("☄"), "METEORITE", "Knock a rival out"},
    };
    return buffs;
}

/// The rules only swap a buff's picture; this keeps the words beside it in step.
class BuffCaption final : public Component {
public:
    Ref<Image> icon;
    Ref<Label> title, promise;

private:
    void LateUpdate() override {
        // The sprite is the only clue to which buff is shown, and the first match wins. Two buffs
        // with the same icon would therefore both get the words of the earlier one.
        const auto buff = std::ranges::find(Buffs(), icon->sprite, &Buff::icon);
        // An icon that is not in the table, such as the empty one DescribeBuff starts with, leaves
        // the words as they are.
        if (buff == Buffs().end()) return;
        title->text = buff->title;
        promise->text = buff->promise;
    }
};

void AddMatching(const Master& master) {
    auto lobby = master.ui->uiMatching = MatchScreen<UiMatching>(master, "UiMatching");
    // One screen answers to both fields, so a change made through either shows in the other.
    master.ui->fakeMatching = lobby;
    lobby->Owner().Add<Matching>()->uiMatching = lobby;

    constexpr float RowHeight = 98, RowsTop = 66;
    // The height follows from the rows: with six lanes it is 66 + 6 * 98 + 34 = 688. Seats are 10
    // lower than their row, which makes the gaps between them.
    ObjectRef card = Theme::Card(lobby, "Players", At::TopRight(40, 210, 560, RowsTop + Lanes * RowHeight + 34));
    Theme::Ribbon(card, "Title", "PLAYERS", Theme::Violet, At::Top(0, -48, 380, 96));
    for (int i = 0; i < Lanes; ++i) {
        ObjectRef seat =
            Theme::Inset(card, "Seat", At::Top(0, RowsTop + RowHeight * i, 504, RowHeight - 10), Rgb(0xeadfc6));
        Theme::Body(seat, "Empty", "?", 44, At::Fill());
        // Lies over the seat's question mark and fills it. While the row is hidden the seat looks
        // empty, and showing the row covers the mark, so the mark itself need not be switched.
        ObjectRef row = Theme::Inset(seat, "uiPeoples" + std::to_string(i), At::Fill(), i == 0 ? Rgb(0xffe98a) : White);
        auto people = lobby->uiPeoples.emplace_back(Hidden(Theme::SpringIn(row))->Add<UiPeople>());
        // Seat 0 is the player's, with a gold row and a portrait from the hero's stages. The
        // others step through every second variant, so seat 3 gets Man(5, 6).
        people->image =
            Theme::Icon(row, "image", Sized(People::Portrait(i == 0 ? People::Stage(5) : People::Man(5, 2 * i)), 80),
                        At::Left(8, 0, 80));
        people->txtName = Theme::Body(row, "txtName", "", 34, At::Left(96, 0, 236, 50));
        people->txtName->richText = false;
        people->txtPower = Theme::Stat(row, "txtPower", "🥊", At::Right(4, 0, 164, 48));
    }

    ObjectRef status = Theme::Plate(lobby, "Status", At::TopLeft(40, 30, 760, 100));
    // The names over the heads of those who stand about the room keep out from under it, as from the plate.
    card->Add<Obstruction>();
    lobby->txtWaiting = Theme::Text(status, "txtWaiting", "", 44, At::Left(30, 0, 590, 70));
    lobby->txtNumberPlayer = Theme::Text(status, "txtNumberPlayer", "", 52, At::Right(26, 0, 120, 76), Theme::Gold);
    lobby->txtStart = Theme::Text(status, "txtStart", "", 62, At::Fill(), Theme::Gold);
}

// Adds holding to a button the lobby already has. The button must have a child called Icon with an
// Image, for that is the picture whose two sprites are set here.
void AddPumpButton(UiMainLobby& lobby) {
    auto hold = lobby.btnPush->Owner().Add<ButtonHold>();
    hold->imgHold = lobby.btnPush->Owner().FindBelow("Icon")->Get<Image>();
    hold->sprites = {Sized(Sprites::Emoji("💨"), 150), Sized(Sprites::Emoji("🎈"), 150)};
}

Sprite Vignette() {
    return {Texture::Make([] {
        // Opacity grows with the distance from the centre at (32, 32), from 22 outwards. The
        // middle of an edge is 32 away and gets 0.8 * 10 / 24, about 0.33; a corner, at about 45,
        // gets nearly 0.78. It is painted white so that the image's tint can give it any colour.
        return Painter({64, 64}, 2)
            .FillAll(
                Brush([](Vec2 p) { return White.WithAlpha(0.8f * InverseLerp(22, 46, glm::distance(p, Vec2(32)))); }))
            .Finish();
    })};
}

void AddBattleTime(const Master& master) {
    auto hud = master.ui->UiBattleTime = MatchScreen<UiBattleTime>(master, "UiBattleTime");
    hud->colorFade = Theme::Red;
    hud->colorPower = {Theme::Blue, Theme::Green, Theme::Gold, Theme::Yellow, Theme::Red};
    hud->imgOver = Theme::Image(hud, "imgOver", Vignette(), At::Fill());

    hud->txtTime = Theme::Counter(hud, "txtTime", "⏱", At::TopLeft(70, 34, 310, 92));
    hud->txtStartRace = Hidden(Theme::Text(hud, "txtStartRace", "", 76, At::TopLeft(50, 24, 700, 110), Theme::Gold));

    // The balloon meets the outline at the gauge's largest scale.
    constexpr float Drawn = 600, Full = Drawn * 0.58f;
    ObjectRef gauge = Theme::Plate(hud, "Gauge", At::TopLeft(40, 170, 370, 470));
    // Both spots have the same centre, so the balloon grows evenly towards the outline. It is
    // drawn at 600 and the outline at 348, which it therefore meets at a scale of 0.58. A change
    // to one size has to keep that ratio.
    const Theme::Spot middle = At::Center(0, -36, Drawn, Drawn), outline = At::Center(0, -36, Full, Full);
    hud->imgOver2 = Theme::Image(gauge, "imgOver2", Sprites::Rounded(), At::Fill());
    Theme::Image(gauge, "Limit",
                 Painted(Full,
                         [](Painter& p) {
                             // Taking the shape away from its grown copy leaves a rim of 2 just
                             // outside it, so a full balloon touches the rim without covering it.
                             p.Fill(BalloonShape({50, 50}, 100), White.WithAlpha(0.16f))
                                 .Fill(BalloonShape({50, 50}, 100).Grown(2) - BalloonShape({50, 50}, 100), White);
                         }),
                 outline);
    // Painted in white, since a tint multiplies what is there and colorPower's steps would be
    // muddied by any other colour.
    hud->imgPower = Theme::Image(gauge, "imgPower",
                                 Painted(Drawn,
                                         [](Painter& p) {
                                             PaintBalloon(p, {50, 50}, 100, White);
                                         }),
                                 middle);
    hud->obj = Theme::Group(gauge, "obj", middle);
    Theme::Icon(hud->obj, "Eyes", "👀", At::Center(0, 40, 190));
    // This caption and the warning have nearly the same place at the top of the gauge, so they are
    // meant to be shown in turn.
    hud->txtMaxSize = Theme::Text(gauge, "txtMaxSize", "MAX SIZE", 44, At::Top(0, 16, 340, 64));
    hud->txtWarning = Theme::Text(gauge, "txtWarning", "CAREFUL!", 54, At::Top(0, 10, 340, 76), Theme::Gold);
    Theme::Pulse(hud->txtWarning, 0.1f);

    hud->objExplosion = Theme::SpringIn(Theme::Group(gauge, "objExplosion", At::Center(0, -44, 390, 390)));
    hud->imgExplo = Theme::Image(hud->objExplosion, "imgExplo",
                                 Painted(460,
                                         [](Painter& p) {
                                             p.Inked(Region::Star({50, 50}, 46, 31, 11), White, Theme::Ink, 2);
                                         }),
                                 At::Fill());
    Theme::Text(hud->objExplosion, "Pop", "POP!", 84, At::Size(300, 130));
}

void AddBuffOffer(const Master& master) {
    auto offer = master.ui->UiShowBuff = MatchScreen<UiShowBuff>(master, "UiShowBuff");
    offer->panel = Theme::Dim(offer, 0.4f);
    Theme::Ribbon(offer, "Title", "PICK A BUFF", Theme::Violet, At::Center(0, 330, 640, 120));

    // The cards are 430 wide and centred 240 to either side, which leaves 50 between them.
    for (int i = 0; i < 2; ++i) {
        auto card = Theme::SpriteButton(offer, "btnBuffs" + std::to_string(i), Sprites::Card(),
                                        At::Center(i == 0 ? -240 : 240, -10, 430, 500));
        Theme::SpringIn(card);
        offer->btnBuffs[i] = card;
        // Only this image has to change when another buff is offered: the caption added by
        // DescribeBuff finds the title and promise from it.
        card->image = DescribeBuff(card.face, "Icon");
        ObjectRef watch = Theme::Image(card.face, "Watch", Sprites::Button(Theme::Yellow), At::Bottom(0, 36, 320, 100));
        Theme::Icon(watch, "Video", Sprites::Video(), At::Left(36, 6, 72));
        Theme::Text(watch, "Label", "GET", 48, At::Fill(100, 14, 20, 2));
    }
    offer->btnNoTks = Theme::TextButton(offer, "btnNoTks", "NO THANKS", At::Center(0, -345));

    for (const Buff& buff : Buffs()) {
        // The split rests on the order of the enum: the types before Slow, double balloon, double
        // size and shield, belong to pumping, and Slow and those after it to the race.
        const bool isForPump = buff.type < TypeShowBuff::Slow;
        (isForPump ? offer->itemBuffs : offer->itemRacingBuffs).push_back({buff.type, buff.icon});
        // Indexed by the type itself, so iconRewards needs a place for each pumping buff before
        // this loop runs.
        if (isForPump) offer->iconRewards.at(int(buff.type)) = buff.icon;
    }
}

// Builds the table of places and returns it, so that the HUD can keep it and the end board can
// later read the same one. The plate's extra 28 is a margin of 14 above and below the rows.
Ref<UiRank> AddRanking(ObjectRef hud) {
    constexpr float RowHeight = 52;
    auto rank = Theme::Plate(hud, "uiRank", At::TopLeft(30, 24, 420, Lanes * RowHeight + 28))->Add<UiRank>();
    rank->colors = {Theme::Gold, White, Theme::Gold, Rgb(0xbfe4ff)};
    for (int i = 0; i < Lanes; ++i) {
        const std::string number = std::to_string(i);
        ObjectRef row = Theme::Group(rank, "Row", At::Top(0, 14 + RowHeight * i, 396, RowHeight));
        // The first three places get a yellow medal and the rest a grey one. The medal shows i +
        // 1, while the names of the nodes count from 0.
        Theme::Medal(row, "Place", i < 3 ? Theme::Yellow : Theme::Grey, At::Left(0, 0, 52, 52))->text =
            std::to_string(i + 1);
        rank->nameList.push_back(Theme::Text(row, "nameList" + number, "", 30, At::Left(60, 0, 204, 48)));
        rank->nameList.back()->richText = false;
        rank->distanceList.push_back(Theme::Text(row, "distanceList" + number, "", 30, At::Right(4, 0, 128, 48)));
    }
    return rank;
}

// A disc over a button's face, set to fill round the circle, so that a change of its amount shows
// a cooldown as a turning wedge. It is 8 smaller at each edge to leave the button's rim in sight.
Ref<Image> AddCooldown(ObjectRef face, Theme::Name name, Color tint) {
    auto shade = Theme::Image(face, name, Sprites::Disc(), At::Fill(8), tint);
    shade->fill = Image::Fill::Anticlockwise;
    return shade;
}

void AddRaceHud(const Master& master) {
    auto hud = master.ui->UiRacing = MatchScreen<UiRacing>(master, "UiRacing");

    auto tap = Theme::RoundButton(hud, "btnTaptaptap", "💨", "BOOST", Theme::Yellow, At::BottomRight(70, 50, 340, 340));
    hud->btnTaptaptap = tap;
    // A clear square far larger than the screen, hung on the boost button so that a tap well away
    // from the button still counts as one. It has to block the pointer, or being invisible it
    // would catch nothing.
    Theme::Image(tap, "Anywhere", {}, At::Size(8000), Clear)->blocksPointer = true;
    tap->Owner().Add<ButtonHold>()->TypeMode = TypeMode::Run;
    hud->panelFree = AddCooldown(tap.face, "panelFree", White.WithAlpha(0.35f));
    hud->txtTimeCooldownFree =
        Theme::Text(tap, "txtTimeCooldownFree", "+30%", 44, At::TopLeft(-90, 30, 150, 60), Theme::Gold);
    hud->objTextTap = Theme::Text(tap, "objTextTap", "TAP TAP TAP!", 44, At::Top(0, -76, 340, 64));
    hud->objHand = Theme::Hand(tap, "objHand", At::Center(50, 0));

    // The last buff's picture only gives the button something to be built with; iconBuffReward,
    // set below, is the handle for changing it.
    auto buff = Theme::RoundButton(hud, "btnBuffReward", Buffs().back().icon, "", Theme::Violet,
                                   At::BottomLeft(70, 70, 250, 250));
    hud->btnBuffReward = buff;
    hud->iconBuffReward = Named(buff.icon, "iconBuffReward");
    hud->panelReward = AddCooldown(buff.face, "panelReward", Theme::Ink.WithAlpha(0.5f));
    hud->txtTimeCooldownReward = Theme::Text(buff.face, "txtTimeCooldownReward", "", 56, At::Size(200, 80));
    hud->objIconAds = Theme::VideoBadge(buff, "objIconAds");
    using enum TypeShowBuff;
    // The order here is that of the HUD's icons and differs from the table's, where Lightning
    // follows Slow. The icons are therefore looked up by type, and the array needs five places.
    for (int i = 0; TypeShowBuff type : {Slow, Ice_Bound, SpeedVIP, Lightning, Meteorite})
        hud->icons[i++] = Buffs()[int(type)].icon;

    // Has to be set before the results are built, as the end board copies this reference.
    hud->uiRank = AddRanking(hud);
    hud->btnFight = Theme::Button(hud, "btnFight", "FIGHT", Theme::Green, At::Center(0, -350, 440, 130));
    ObjectRef notice = Theme::SpringIn(Theme::Plate(hud, "Notice", At::AboveBanner(0, 20, 900, 96)));
    hud->txtNotify = Theme::Text(notice, "txtNotify", "", 46, At::Fill(20, 4, 20, 4));
}

}  // namespace

// Adds a shine, a title, a promise and a picture to a card, and returns the picture. It starts
// empty: the caller, or the rules, gives it a sprite, and BuffCaption then fills in the words. The
// offer's two cards and the losing screen's revive card all use it.
Ref<Image> DescribeBuff(ObjectRef card, Theme::Name name) {
    Theme::Shine(card, At::Top(0, 0, 260, 260));
    auto caption = card->Add<BuffCaption>();
    caption->title = Theme::Text(card, "Title", "", 50, At::Top(0, 238, 390, 68), Theme::Gold);
    caption->promise = Theme::Body(card, "Promise", "", 32, At::Top(0, 306, 390, 46));
    caption->icon = Theme::Icon(card, name, {}, At::Top(0, 68, 130, 130));
    // The box stays 130 wide in the layout but is drawn 1.4 times as large, 182, within the 260 of
    // the shine.
    caption->icon->Owner().SetLocalScale(1.4f);
    return caption->icon;
}

// The results come last because they read the ranking made by AddRaceHud; the lobby, with its push
// button, must have been built before any of this.
void AddBalloonScreens(const Master& master) {
    AddMatching(master);
    AddPumpButton(*master.ui->UiMainLobby);
    AddBattleTime(master);
    AddBuffOffer(master);
    AddRaceHud(master);
    AddBalloonResults(master);
}

}  // namespace Content

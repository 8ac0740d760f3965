/*
 * Builds the two popups that come before a match: the search for a rival, and the offer to fight
 * as a giant for one match. Both start hidden on the canvas, and their controllers get the widgets
 * and the pictures to switch between. PortraitFrame is shared with the health bars of the match,
 * which show the fighters in the same frames.
 */
#include "content/art/people/Person.h"
#include "content/screens/match/MatchScreens.h"
#include "meta/result/UITrySkin.h"
#include "modes/match/UiSearchOpponent.h"

using namespace Engine;

namespace Content {
namespace {

using Theme::Hidden;
namespace Sprites = Theme::Sprites;

// The order counts: it fixes the index of each stage and of its picture in the offer's two lists.
constexpr std::array LentStages{13, 16, 14, 19};

void AddSearch(const Master& master) {
    auto search = master.ui->UiSearchOpponent =
        Hidden(Theme::Screen<UiSearchOpponent>(master.canvas, "UiSearchOpponent"));
    auto panel = Theme::Popup(search, "FIND A RIVAL", {1180, 760}, Theme::Red);
    search->imgYou = PortraitFrame(panel, "imgYou", Theme::Blue, At::TopLeft(80, 110, 360, 360));
    search->imgOpponent = PortraitFrame(panel, "imgOpponent", Theme::Red, At::TopRight(80, 110, 360, 360));
    // The ribbon is centred under the portrait: 80 + 360 / 2 = 260 from the left of a panel 1180
    // wide is 330 left of its middle. The portrait ends at 110 + 360 = 470, so a ribbon that
    // starts at 440 overlaps its lower rim by 30.
    Theme::Ribbon(panel, "You", "YOU", Theme::Blue, At::Top(-330, 440, 260, 84))->fontSize = 42;
    Theme::Ribbon(panel, "Rival", "RIVAL", Theme::Red, At::Top(330, 440, 260, 84))->fontSize = 42;
    Theme::Text(panel, "Versus", "VS", 130, At::Top(0, 140, 260, 160), Theme::Gold);
    search->imgLoading = Theme::Icon(panel, "imgLoading", {}, At::Top(0, 320, 120, 120));
    search->iconLoadings = {Sprites::Emoji("⏳"), Sprites::Emoji("💥")};
    search->iconHideOppoent = Sprites::Emoji("❓");

    // The searching text, the battle button and the skip button share this spot, so one of them is
    // to be shown at a time.
    const Theme::Spot action = At::Bottom(0, 50, 460, 140);
    search->txtSearching = Theme::Body(panel, "txtSearching", "SEARCHING", 60, action);
    const auto battle = Theme::Button(panel, "btnBattle", "🥊", "BATTLE", Theme::Green, action);
    search->btnBattle = battle;
    // The button's icon is handed over apart from the button, so that it can be swapped for the
    // mode's picture from iconBattles.
    search->imgBattle = battle.icon;
    search->iconBattles = {{TypeMode::Boxing, Sprites::Emoji("🥊")}, {TypeMode::Sumo, Sprites::Emoji("🤼")}};
    search->objTutHand = Hidden(Theme::Hand(search->btnBattle, "objTutHand", At::Center(170, -20)));
    search->btnCooldown = Theme::VideoButton(panel, "btnCooldown", "SKIP REST", Theme::Yellow, action);
    // A child of the skip button, so the clock is shown and hidden with it although it stands 400
    // units to its left.
    search->txtCooldown = Theme::Counter(search->btnCooldown, "txtCooldown", "⏱", At::Center(-400, 0, 280, 80));
    search->btnClose = Theme::CloseButton(panel, "btnClose");
}

void AddTrySkin(const Master& master) {
    auto offer = master.ui->UiTrySkin = Hidden(Theme::Screen<UITrySkin>(master.canvas, "UITrySkin"));
    auto panel = Theme::Popup(offer, "FIGHT AS A GIANT", {1120, 760});
    ObjectRef stage = Theme::Inset(panel, "Stage", At::Left(50, -20, 520, 600), Rgb(0xd9c4ff));
    Theme::Shine(stage, At::Size(510), White);
    offer->iconImage = Theme::Icon(stage, "iconImage", {}, At::Size(540));
    // Both lists grow in the same pass, so an index into one fits the other.
    for (int stageShown : LentStages) {
        offer->indexCharTrySkin.push_back(stageShown);
        offer->skinIcons.push_back(People::FullPortrait(People::Stage(stageShown)));
    }
    Theme::Body(panel, "Terms", "For this match only", 38, At::Top(280, 105, 460));
    // The doubled power and health are only words here; changing them does not change the fight.
    Theme::Counter(panel, "Attack", "🥊", At::Top(290, 190, 420, 90))->text = "x2 POWER";
    Theme::Counter(panel, "Health", "❤", At::Top(290, 310, 420, 90))->text = "x2 HEALTH";
    offer->btnConfirm = Theme::VideoButton(panel, "btnConfirm", "TRY IT", Theme::Green, At::Bottom(280, 170, 440, 140));
    offer->btnNoThanks = Theme::TextButton(panel, "btnNoThanks", "No thanks", At::Bottom(280, 44));
}

}  // namespace

// Returns the picture inside the frame, not the frame, so hiding the result leaves an empty frame
// standing. The picture starts blank and is to be set by the caller. The card behind it is the
// given colour, mixed 45 percent toward white.
Ref<Image> PortraitFrame(ObjectRef parent, Theme::Name name, Color color, const Theme::Spot& spot) {
    ObjectRef frame = Theme::Card(parent, name + "Frame", spot, Lerp(color, White, 0.45f));
    Theme::Image(frame, "Glow", Sprites::Glow(), At::Fill(8));
    return Theme::Icon(frame, name, {}, At::Fill(10, 14, 10, 6));
}

void AddMatchEntry(const Master& master) {
    AddSearch(master);
    AddTrySkin(master);
}

}  // namespace Content

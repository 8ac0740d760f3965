/*
 * Builds the joystick and the lobby screen: the big tap button, the hub's button columns, the
 * controls beside a gym machine, and the start and pump buttons of a match. AddLobbyScreen runs
 * the steps in a fixed order, because AddMachineControls also marks the tap button that
 * AddTapButton made. Most parts start hidden and are handed to UiMainLobby or UiController through
 * their fields. The upgrade screen and the gym hints build on these fields, so they are added
 * after the lobby.
 */
#include "content/art/effects/Fx.h"
#include "content/screens/hub/HubScreens.h"
#include "content/screens/match/MatchScreens.h"
#include "core/ui/UiController.h"
#include "engine/ui/Joystick.h"
#include "meta/hud/Widgets.h"
#include "meta/lobby/UiMainLobby.h"

using namespace Engine;

namespace Content {
namespace {

using Theme::Hidden;

constexpr float Margin = 40;
// Distance from the top edge to the first button; the offers beside a machine start 20 units
// lower.
constexpr float PanelTop = 210;
/// How far below the middle of the screen the hub's columns are centred: the one on the left, which is the longer,
/// still starts at PanelTop on a wide screen, and the block on the right comes down under the names of the shops
/// that stand behind it, on a tall screen too, and under the sign beside the hall that a wide screen shows.
constexpr float PanelDrop = 80;
constexpr float BlockDrop = PanelDrop + 30;
constexpr float Gap = 26;
// Sets the size of every button made by HubButton, and the offset that keeps MOVE clear of AUTO.
constexpr float ButtonSide = 132;

const Fx::Recipe TapSparkle{"TapSparkle", [] {
                                return std::vector<ParticleStyle>{{.texture = Fx::Textures::Star(),
                                                                   .colors = {White, Theme::Gold},
                                                                   .burst = 6,
                                                                   .duration = 0.05f,
                                                                   .speed = {1, 2},
                                                                   .life = {0.25f, 0.4f},
                                                                   .size = {0.18f, 0.3f},
                                                                   .endSize = 0.3f,
                                                                   .spin = {-200, 200},
                                                                   .drag = 3}};
                            }};

// The joystick has a canvas of its own under the root, so it is no child of the lobby and hiding
// the lobby does not hide it. AddGymHints points a hand at the stick's base and so needs this done
// first.
void AddJoystick(const Master& master) {
    master.ui->joystick = master.root->AddChild<Canvas>("joystick");
    master.ui->stick = Theme::Joystick(master.ui->joystick);
}

// The clear picture that catches taps is a child of the button, 8000 units square. It therefore
// appears and vanishes with the button, and taps elsewhere count only while the button is shown.
void AddTapButton(UiMainLobby& lobby) {
    auto button = Hidden(
        Theme::RoundButton(&lobby, "btnGym", "💪", "TAP TO GROW", Theme::Yellow, At::BottomRight(70, 50, 340, 340)));
    lobby.btnGym = button;
    DressTapButton(button);
    // A tap anywhere on the picture counts as one on the button.
    Theme::Image(button, "Anywhere", {}, At::Size(8000), Clear)->blocksPointer = true;

    auto sparkles = button->Owner().Add<UiParticleTap>();
    // Four separate copies leave room for quick taps: a star lives up to 0.4 seconds, so a new
    // burst can start in one copy while another still fades.
    for (int i = 0; i < 4; ++i) {
        sparkles->fxTaps.push_back(TapSparkle(button, "fxTaps"));
        sparkles->fxTaps.back()->Owner().SetLocalScale(200);
    }
}

// The left side is a single column and the right a grid two wide, so its four buttons make two
// rows. Both are stored as objUiLeft and objUiRight, because other features add buttons to them
// with HubButton.
void AddHubPanels(UiMainLobby& lobby) {
    ObjectRef hub = Theme::Group(&lobby, "Hub");
    ObjectRef left = lobby.objUiLeft = Hidden(Theme::Column(hub, "objUiLeft", Gap, At::Left(Margin, -PanelDrop)));
    ObjectRef right = lobby.objUiRight = Hidden(Theme::Grid(hub, "objUiRight", 2, Gap, At::Right(Margin, -BlockDrop)));
    // The boards over the hosts slide out from under the columns.
    for (ObjectRef column : {left, right}) column->Add<Obstruction>();
    lobby.adHolder = Hidden(Theme::Group(hub, "adHolder"));

    lobby.btnShop = HubButton(left, "btnShop", "🎩", "SHOP", Theme::Yellow);
    lobby.btnGacha = HubButton(left, "btnGacha", "🎰", "LUCKY", Theme::Violet);
    lobby.btnLuckySpin = HubButton(left, "btnLuckySpin", "🎡", "SPIN", Theme::Pink);
    lobby.btnProgress = HubButton(left, "btnProgress", "💪", "GROWTH", Theme::Blue);
    lobby.btnSelectMap = HubButton(right, "btnSelectMap", "🏝", "MAP", Theme::Blue);
    lobby.btnBuilding = HubButton(right, "btnBuilding", "🏗", "CITY", Theme::Blue);
    lobby.btnLifting = HubButton(right, "btnLifting", "🏋", "PARK", Theme::Blue);
    auto gift = HubButton(right, "btnGift", "🎁", "GIFT", Theme::Green);
    Theme::VideoBadge(gift);
    gift.icon->Owner().Add<AnimationUI>();
    lobby.btnGift = gift;

    // Only these three get their click handlers here; the other hub buttons are just handed over
    // through their fields.
    lobby.btnLuckySpin->onClick.Add(&lobby, &UiMainLobby::OnClickBtnSpin);
    lobby.btnLifting->onClick.Add(&lobby, &UiMainLobby::OnClickLifting);
    lobby.btnGift->onClick.Add(&lobby, &UiMainLobby::OnClickBtnGift);
}

// Needs btnGym, which is among the controls marked as obstructions at the end, so AddTapButton
// must have run. The offers and the two buttons on the right sit in groups that start hidden and
// are switched as a whole, while BACK is hidden on its own.
void AddMachineControls(UiMainLobby& lobby, UiController& ui) {
    ObjectRef machine = Theme::Group(&lobby, "Machine");
    lobby.objLeft = Hidden(Theme::Group(machine, "objLeft"));
    // AddGymHints finds this column by its name under objLeft, so the name has to stay.
    ObjectRef offers = Theme::Column(lobby.objLeft, "objBtnAds", Gap + 6, At::TopLeft(Margin, PanelTop + 20));
    // Builds one offer with a video badge and also writes it into the given field of UiController.
    // That parameter is a reference, so the field itself is filled and not a copy.
    auto addOffer = [&](Theme::Name name, const Theme::Picture& icon, Color color, ObjectRef& anchor) {
        auto offer = HubButton(offers, name, icon, "x1K", color);
        Theme::VideoBadge(offer);
        anchor = offer;
        return offer;
    };
    auto coins = addOffer("btnAddCoin", Theme::Sprites::Coin(), Theme::Yellow, ui.UiAddCoin);
    lobby.btnAddGem = addOffer("btnAddGem", Theme::Sprites::Gem(), Theme::Violet, ui.UiAddGem);
    auto exp = addOffer("btnAddExp", "⭐", Theme::Blue, ui.UiAddExp);
    lobby.btnAddCoin = coins;
    lobby.btnAddExp = exp;
    // The "x1K" captions of coins and exp are handed over as texts under new names, so the lobby
    // can replace them. The gem offer's caption is not.
    lobby.txtRewardCoin = Theme::Named(coins.label, "txtRewardCoin");
    lobby.txtRewardExp = Theme::Named(exp.label, "txtRewardExp");

    lobby.objRight = Hidden(Theme::Group(machine, "objRight"));
    lobby.btnAutoClick = HubButton(lobby.objRight, "btnAutoClick", "👆", "AUTO", Theme::Green);
    lobby.objAdsAutoClick = Theme::VideoBadge(lobby.btnAutoClick, "objAdsAutoClick");
    lobby.BtnChangeDumbbel = HubButton(lobby.objRight, "BtnChangeDumbbel", "🔄", "MOVE", Theme::Blue);
    // HubButton gives a button only its size. These two stand in no column or grid, so they are
    // placed by hand.
    Theme::Place(lobby.btnAutoClick, At::TopRight(Margin, 160));
    // 40 + 132 + 26 + 6 = 204 units from the right edge, which leaves 32 between this button and
    // AUTO.
    Theme::Place(lobby.BtnChangeDumbbel, At::TopRight(Margin + ButtonSide + Gap + 6, 160));

    lobby.btnBack = Hidden(HubButton(&lobby, "btnBack", "🚪", "BACK", Theme::Red));
    Theme::Place(lobby.btnBack, At::BottomLeft(Margin, 170));
    // What drifts over the machine keeps clear of its controls, as of the hub's columns.
    for (ObjectRef control : {offers, ObjectRef(lobby.btnAutoClick), ObjectRef(lobby.BtnChangeDumbbel),
                              ObjectRef(lobby.btnBack), ObjectRef(lobby.btnGym)})
        control->Add<Obstruction>();
}

}  // namespace

// Gives no position: a column or grid lays the button out, or the caller places it afterwards.
Theme::ButtonParts HubButton(ObjectRef panel, Theme::Name name, const Theme::Picture& icon, Theme::Name caption,
                             Color color) {
    return Theme::IconButton(panel, name, icon, caption, color, At::Size(ButtonSide));
}

void AddLobbyScreen(const Master& master) {
    AddJoystick(master);
    UiMainLobby& lobby = *(master.ui->UiMainLobby = HudScreen<UiMainLobby>(master, "UiMainLobby"));
    // The tap button goes in before the panels, so that they lie over its huge clear picture and
    // still get their own taps.
    AddTapButton(lobby);
    AddHubPanels(lobby);
    AddMachineControls(lobby, *master.ui);

    ObjectRef match = Theme::Group(&lobby, "Match");
    lobby.btnStart = Hidden(Theme::Button(match, "btnStart", "START", Theme::Green, At::AboveBanner(0, 40)));
    lobby.btnStart->onClick.Add(&lobby, &UiMainLobby::OnClickStart);
    // The spot comes from the header so that the match's hint can use the same one. It equals the
    // place of the tap button, so the two must not be shown at once.
    lobby.btnPush = Hidden(Theme::RoundButton(match, "btnPush", "🎈", "PUMP", Theme::Yellow, PumpButtonSpot));
}

}  // namespace Content

/*
 * Builds the controls laid over the open map: a plaza button in the lobby, a group for walking, a
 * group for lifting, and the tutorial hints that point at them. The builders put what they make
 * into fields of UiMainLobby, GameManager and Tutorial and bind the clicks, so the rest of the
 * game reaches the widgets through those fields. Parts that depend on game state sit under
 * ShownWhile, which polls a condition instead of waiting for a call. AddOpenMap runs the builders
 * in a fixed order, because the hints read controls that earlier builders have stored.
 */
#include "content/scenes/openmap/OpenMapScenes.h"
#include "content/screens/openmap/OpenMapScreens.h"
#include "content/tables/OpenMapTables.h"
#include "core/effects/UiMuscleUp.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "meta/gacha/UiGacha.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/OpenMap.h"
#include "openmap/avatar/RotationJoystick.h"
#include "openmap/lifting/Player.h"
#include "openmap/lifting/PopupBuff.h"
#include "openmap/lifting/Tutorial.h"
#include "openmap/lifting/UiHighScore.h"
#include "openmap/lifting/UiUpgrade.h"
#include "openmap/walkers/Challenges.h"

using namespace Engine;

namespace Content {
namespace {

using Theme::Hidden, Theme::Named;
namespace Sprites = Theme::Sprites;

// Distance of the outer controls from the left and right rims of the screen.
constexpr float Margin = 40;
// Step from one hub button to the next at the right rim, used for rows as well as columns.
constexpr float ColumnPitch = 164;

/// Shows its only child while a condition holds.
class ShownWhile final : public Component {
public:
    explicit ShownWhile(bool (*condition)()) : condition(condition) {}

private:
    // The component sits on the wrapper and switches the child, so its own object stays active and
    // can bring the child back. The child must have been added before the first LateUpdate.
    void LateUpdate() override { Owner().Child(0)->SetActive(condition()); }

    // A plain function pointer, so a lambda passed here can capture nothing and has to reach its
    // state through globals such as OpenMap() or Screens().
    bool (*condition)();
};

// Returns the wrapper, still empty. The caller must put the content in as its first child, and
// anything added after that would ignore the condition.
ObjectRef While(ObjectRef parent, bool (*condition)(), const Theme::Spot& spot = At::Fill()) {
    return Theme::Group(parent, "While", spot)->Add<ShownWhile>(condition);
}

// Gives the button back in its own type, so one expression can build, bind and store it, and parts
// such as face or label stay within reach afterwards.
template <class Button> Button Bound(Button button, UiMainLobby& lobby, void (UiMainLobby::*handler)()) {
    button->onClick.Add(&lobby, handler);
    return button;
}

void AddPlazaButton(UiMainLobby& lobby) {
    auto plaza =
        Bound(HubButton(lobby.objUiRight, "btnPlaza", "🐾", "PLAZA", Theme::Blue), lobby, &UiMainLobby::OnClickPlaza);
    // The park expects a new player to have been there first.
    ObjectRef news = Theme::Group(While(plaza.face, [] { return !IsDone(LiftingStep::DrewGacha); }), "News");
    Theme::Pulse(Theme::AlertBadge(news), 0.15f);
}

void AddWalkingControls(UiMainLobby& lobby) {
    // Not hidden, unlike objLifting, so switching on objOpenMap alone brings up the walking
    // controls.
    lobby.objWalking = Theme::Group(lobby.objOpenMap, "objWalking");
    ObjectRef column = Theme::Column(lobby.objWalking, "Buttons", 30, At::TopLeft(Margin, 30));
    column->Add<Obstruction>();
    lobby.btnHome = Bound(HubButton(column, "btnHome", "🏠", "HOME", Theme::Blue), lobby, &UiMainLobby::OnClickHome);
    lobby.btnShopGacha =
        Bound(HubButton(column, "btnShopGacha", "🐶", "PETS", Theme::Pink), lobby, &UiMainLobby::OnClickShopGacha);
    lobby.btnGems = Hidden(HubButton(column, "btnGems", Sprites::Gem(), "GEMS", Theme::Violet));
    Theme::VideoBadge(lobby.btnGems);
    // OpenMap() is looked up at the click, not while the HUD is being built, so the map need not
    // exist yet.
    lobby.btnGems->onClick.Add(&lobby, [] { OpenMap().ShowPopupGem(); });
    lobby.objGate = Theme::Plate(lobby.objWalking, "objGate", At::TopLeft(210, 40, 370, 68));
    Theme::Text(lobby.objGate, "Place", "LIFTING PARK", 38, At::Fill(12, 2, 12, 2));
}

/// A line across the body, with a board at one end.
Ref<Image> AddMarker(ObjectRef gauge, Theme::Name name, bool isHighScore) {
    // The line is 520 wide, and the labels that AddGauge hangs on it start at 530, which leaves 10
    // units between line and words. As children of the line they move along with it.
    auto line =
        Theme::Image(gauge, name, {}, At::Center(0, 0, 520, 7), isHighScore ? White : Theme::Gold.WithAlpha(0.7f));
    // The same component drives both lines, and this flag is how it tells them apart.
    line->Owner().Add<UiHighScore>()->isHighScore = isHighScore;
    return line;
}

void AddGauge(UiMainLobby& lobby) {
    ObjectRef gauge = Theme::Group(lobby.objLifting, "Gauge", At::Fill(0, 300, 0, 240));
    lobby.imgHighScoreRecord = AddMarker(gauge, "imgHighScoreRecord", false);
    lobby.txtHighScoreRecord1 =
        Theme::Text(lobby.imgHighScoreRecord, "txtHighScoreRecord1", "", 28, At::Left(530, 62, 190, 124), Theme::Gold);
    lobby.imgHighScore = AddMarker(gauge, "imgHighScore", true);
    lobby.txtHighScore = Theme::Text(lobby.imgHighScore, "txtHighScore", "", 44, At::Left(530, -28, 230, 60));
    lobby.txtHighScoreRecord =
        Theme::Text(lobby.imgHighScore, "txtHighScoreRecord", "", 40, At::Left(530, 0, 230, 170), Rgb(0x8dff5c));
}

void AddWeightCard(UiMainLobby& lobby) {
    ObjectRef card = Theme::Card(lobby.objLifting, "WeightRow", At::TopLeft(Margin, 200, 410, 530));
    card->Add<Obstruction>();
    ObjectRef inUse = Theme::Inset(card, "InUse", At::Top(0, 18, 370, 130), Rgb(0xd8f0ff));
    lobby.iconItemUse = Theme::Icon(inUse, "iconItemUse", {}, At::Left(10, 0, 116, 116));
    lobby.txtNameItemUse = Theme::Body(inUse, "txtNameItemUse", "", 34, At::TopLeft(140, 12, 220));
    lobby.txtNumberMuscleUpUse = Theme::Stat(inUse, "txtNumberMuscleUpUse", "💪", At::BottomLeft(140, 14, 220, 50));

    // Shows the trophy and MAX while iconItemBuy is switched off. The icon is created further
    // down, which works because the condition reads the field at each LateUpdate and not here; it
    // must be set before the first of those.
    ObjectRef best = Theme::Group(While(card, [] { return !Screens().UiMainLobby->iconItemBuy->IsActive(); }), "Best");
    Theme::Icon(best, "Trophy", "🏆", At::Top(0, 180, 190, 190));
    Theme::Text(best, "Max", "MAX", 90, At::Bottom(0, 36), Theme::Gold);
    ObjectRef next = Theme::Inset(card, "Next", At::Top(0, 160, 370, 216));
    lobby.iconItemBuy = Theme::Icon(next, "iconItemBuy", {}, At::Left(8, 0, 160, 160));
    lobby.txtNameItemBuy = Theme::Body(next, "txtNameItemBuy", "", 34, At::TopLeft(176, 12, 186));
    lobby.txtNumberMuscleUp = Theme::Stat(next, "txtNumberMuscleUp", "💪", At::TopLeft(176, 62, 190, 48));
    // The queue is 186 wide: the word takes 84 from the left, and the icon covers 90 to 176, so 6
    // units stay free between them.
    ObjectRef queue = Theme::Group(next, "Queue", At::BottomLeft(176, 10, 186, 90));
    Theme::Body(queue, "Then", "then", 28, At::Left(0, 0, 84));
    lobby.iconItemQueue = Theme::Icon(queue, "iconItemQueue", {}, At::Right(10, 0, 86, 86));

    // On the card of 410, this button covers 20 to 264 and the video button 274 to 390. A wider
    // price button would run into its neighbour after 10 units.
    auto buy = Theme::Button(card, "btnBuy", MoneyIcon, "", Theme::Green, At::BottomLeft(20, 28, 244, 112));
    lobby.btnBuy = Bound(buy, lobby, &UiMainLobby::OnClickBuy);
    lobby.txtNumberCoinBuy = Named(buy.label, "txtNumberCoinBuy");
    // Entry 0 is the green face and plain white, entry 1 the grey face and a pale red. Keep both
    // lists in this order.
    lobby.iconBuy = {Sprites::Button(Theme::Green), Sprites::Button(Theme::Grey)};
    lobby.materials = {White, Rgb(0xffb8b8)};
    lobby.btnBuyVideo = Bound(
        Theme::IconButton(card, "btnBuyVideo", Sprites::Video(), "", Theme::Yellow, At::BottomRight(20, 28, 116, 112)),
        lobby, &UiMainLobby::OnClickBuyVideo);
}

void AddTradeRow(UiMainLobby& lobby) {
    ObjectRef row = Theme::Row(lobby.objLifting, "Trade", 24, At::AboveBanner(0, 0));
    lobby.horizontalLayout = row->Get<Layout>();
    row->Add<Obstruction>();
    ObjectRef sale = Theme::Row(row, "SellRow", 16);
    auto sell = Theme::Button(sale, "btnSellMuscle", MoneyIcon, "SELL", Theme::Green, At::Size(350, 136));
    // Measured from the foot of the 136 high button, the word takes 64 to 130 and the sum of money
    // 20 to 68. Both use the same side insets, so they line up.
    Theme::Place(sell.label, At::Fill(96, 64, 14, 6));
    sell.label->fontSize = 46;
    lobby.txtGetMoney = Theme::Text(sell.face, "txtGetMoney", "", 34, At::Fill(96, 20, 14, 68), Theme::Gold);
    // The sale goes through the tutorial's action, whether or not a hint is showing.
    // AddLiftingHints fills that list after this button is built, so it must be looked up at the
    // click. The step's place in the list has to match Sell_muscle.
    sell->onClick.Add(&lobby, [] { Screens().tutorial->tutAction[TutAction::Sell_muscle]->Sell(); });
    lobby.btnSellX3 = Bound(Theme::VideoButton(sale, "btnSellX3", "x5", Theme::Yellow, At::Size(210, 136)), lobby,
                            &UiMainLobby::OnClickSellX5);

    // The group around this single button matters: AddLiftingControls puts the button's parent
    // into objTut. Placed straight in the row, the button would hand over the whole row, sale
    // included.
    lobby.btnUpgrade = Bound(
        HubButton(Theme::Group(row, "UpgradeRow", At::Size(150, 136)), "btnUpgrade", "⚡", "UPGRADE", Theme::Violet),
        lobby, &UiMainLobby::OnClickUpgrade);
    lobby.objIconNotify = Theme::AlertBadge(lobby.btnUpgrade, "objIconNotify");
}

void AddLiftButton(UiMainLobby& lobby, GameManager& game) {
    auto lift = Theme::RoundButton(lobby.objLifting, "btnWeightLifting", "🏋", "LIFT", Theme::Yellow,
                                   At::BottomRight(70, 50, 300, 300));
    Bound(lift, lobby, &UiMainLobby::OnClickTab);
    ObjectRef(lift)->Add<Obstruction>();
    // Reaches 10 units beyond the face on all sides, so the ring frames the button. It starts
    // empty, and the game fills it through this field.
    game.imgCooldown = Theme::Image(lift.face, "imgCooldown", Sprites::ThinRing(), At::Fill(-10), Rgb(0x8dff5c));
    game.imgCooldown->fill = Image::Fill::Clockwise;
    game.imgCooldown->fillAmount = 0;
    game.objTxtTabGrow =
        Theme::Text(lobby.objLifting, "objTxtTabGrow", "TAP TO GROW", 36, At::BottomRight(75, 366, 290));
}

void AddLiftingControls(const Master& master, UiMainLobby& lobby) {
    // Must be assigned before the helpers below run, since they take lobby.objLifting as the
    // parent of what they build.
    ObjectRef zone = lobby.objLifting = Hidden(Theme::Group(lobby.objOpenMap, "objLifting"));
    // Created first, so the controls added later lie above it and get their own taps. A tap on the
    // free area calls the same handler as the lift button.
    Bound(Theme::TapArea(zone, "btnTab"), lobby, &UiMainLobby::OnClickTab);
    zone->Add<RotationJoystick>();
    lobby.posSpawn = Theme::Group(zone, "posSpawn", At::Center(0, -40));
    AddGauge(lobby);
    lobby.txtNumberMuscle = Theme::Counter(zone, "txtNumberMuscle", "💪", At::TopLeft(Margin, 30, 380, 88));
    lobby.objTxt = Theme::Text(zone, "objTxt", "Sell muscle for money!", 30, At::TopLeft(Margin + 10, 132, 420));
    AddWeightCard(lobby);
    AddTradeRow(lobby);
    AddLiftButton(lobby, *master.game);

    // Columns count from the right rim and rows from the top. PETS at column 1, row 1 lands 40 +
    // 164 = 204 from the right and 160 + 164 = 324 from the top. Column 0, row 0 stays empty for
    // the hand that points at BATTLE.
    auto side = [&](Theme::Name name, const char* icon, Theme::Name caption, Color color, float column, float row) {
        auto button = HubButton(zone, name, icon, caption, color);
        Theme::Place(button, At::TopRight(Margin + column * ColumnPitch, 160 + row * ColumnPitch));
        ObjectRef(button)->Add<Obstruction>();
        return button;
    };
    lobby.btnDoubleHand =
        Bound(side("btnDoubleHand", "🙌", "DOUBLE", Theme::Green, 1, 0), lobby, &UiMainLobby::OnClickDoubleHand);
    Theme::VideoBadge(lobby.btnDoubleHand);
    lobby.btnRole = Bound(side("btnRole", "🐶", "PETS", Theme::Pink, 1, 1), lobby, &UiMainLobby::OnClickShopGacha);
    lobby.btnBattle = Bound(side("btnBattle", "🎈", "BATTLE", Theme::Blue, 0, 1), lobby, &UiMainLobby::OnClickBattle);
    // From the empty place above, since the pets' button stands at its left and the words are at the foot.
    lobby.tutHandToPlay = Hidden(PointingHand(lobby.btnBattle, "tutHandToPlay", {40, 70}, true));
    // Filled last because it needs the finished buttons. The first two entries are parents: the
    // whole weight card and the group around UPGRADE. The other two are the video buttons
    // themselves.
    lobby.objTut = {lobby.btnBuy->Owner().Parent(), lobby.btnUpgrade->Owner().Parent(), lobby.btnBuyVideo,
                    lobby.btnSellX3};

    // The icons are those of the first three offers in AddOffers, so a running buff looks like the
    // offer that names it. The second condition goes through OpenMap().player, which must be set
    // before it is first polled.
    const std::pair<const char*, bool (*)()> buffs[] = {{"🙌", [] { return OpenMap().isBuff_Double_Hand; }},
                                                        {"👆", [] { return OpenMap().player->isAutoClick; }},
                                                        {"🔥", [] { return OpenMap().isBuff_X2_Click; }}};
    // The tiles stand at 450, 550 and 650, the first one 30 units past the muscle counter, which
    // ends at 420. A tile keeps its place when its neighbours are hidden.
    for (float x = 450; auto [icon, isRunning] : buffs) {
        Theme::Pulse(Theme::IconTile(While(zone, isRunning, At::TopLeft(x, 30, 88, 88)), "Buff", icon, Theme::Green,
                                     At::Fill()));
        x += 100;
    }
}

}  // namespace

// The plaza button goes into the lobby's right-hand column, outside objOpenMap, so it does not
// depend on the map's group being shown. That group must exist before the walking and lifting
// controls, which hang on it.
void AddOpenMapHud(const Master& master) {
    UiMainLobby& lobby = *master.ui->UiMainLobby;
    AddPlazaButton(lobby);
    lobby.objOpenMap = Hidden(Theme::Group(&lobby, "objOpenMap"));
    // Below the back and auto buttons, which it shares with the gym.
    lobby.objOpenMap->SetSiblingIndex(0);
    AddWalkingControls(lobby);
    AddLiftingControls(master, lobby);
    // It takes the place of the coin counter, to which the coins of a sale fly.
    lobby.txtMoney = Theme::Counter(lobby.objOpenMap, "txtMoney", MoneyIcon, At::TopRight(500, 36, 300, 72));
    master.store->actionUITop.Add(&lobby, &UiMainLobby::ShowMoney);
}

// Needs the gacha screen, the offers, the upgrade rows, the challenge popup and the joystick to be
// in place already. It calls front() on two of the lists, which is undefined if they are empty.
void AddLiftingHints(const Master& master) {
    UiController& ui = *master.ui;
    UiMainLobby& lobby = *ui.UiMainLobby;
    auto tutorial = ui.tutorial = Hidden(Theme::Screen<Tutorial>(master.canvas, "Tutorial"));
    // Directly above the lobby and below whatever follows it: with the lobby at 4 the tutorial
    // goes to 5, and the screens from there on move up by one.
    tutorial->Owner().SetSiblingIndex(lobby.Owner().SiblingIndex() + 1);

    // Built by hand instead of with PointAt, because it points at a fixed spot and not at a
    // control held by the lobby. It is appended as the last step below.
    ObjectRef pump = Hidden(Theme::Group(tutorial, "tutAction3"));
    auto anywhere = Theme::TapArea(pump, "btnTapToPump");
    Caption(pump, "Caption", "TAP TO PUMP!", At::AboveBanner(0, 30));
    // At the left of the button's rim, whence the hand comes, clear of the button's word.
    PointingHand(Theme::Group(pump, "Pump", PumpButtonSpot), "Hand", {-160, 20});
    // The first two controls have no field in the lobby and are found by name, so renaming them
    // breaks the hints. The lift button is a direct child of objLifting, while the sell button
    // lies deeper, inside the trade row.
    for (ObjectRef step :
         {PointAt(lobby.objLifting->Find("btnWeightLifting"), "tutAction0", {-95, 0}, "TAP TO GROW!",
                  At::TopRight(-30, -110)),
          // The words stand aside from the glove, which rises from the right rim.
          PointAt(lobby.objLifting->FindBelow("btnSellMuscle"), "tutAction1", {140, 10}, "SELL YOUR MUSCLE!",
                  At::Top(-200, -100)),
          PointAt(lobby.btnBuy, "tutAction2", {90, -10}, "BUY A HEAVIER WEIGHT!", At::BottomLeft(-20, -250)), pump}) {
        auto action = step->Add<TutAction>();
        // The size is read before the push, so the steps get types 0 to 3 in the order of the list
        // above. Reordering that list changes which action a type stands for.
        action->typeTutorial = TutAction::TypeTutorial(tutorial->tutAction.size());
        action->tutorial = tutorial;
        tutorial->tutAction.push_back(action);
    }
    // Relies on the pump being the last step in the list. A step added after it would receive
    // these taps instead.
    anywhere->onClick.Add(tutorial->tutAction.back(), &TutAction::OnClickTapToPump);

    tutorial->txtTut = Hidden(Theme::Text(tutorial, "txtTut", "", 60, At::AboveBanner(0, 30, 900), Theme::Gold));
    tutorial->objImgPk = Hidden(Caption(tutorial, "objImgPk", "CHALLENGE A RIVAL!", At::AboveBanner(0, 30)));
    // From the right rim, below the card above; the words stand beside the glove.
    tutorial->objTutHandOut = PointAt(lobby.btnBack, "objTutHandOut", {62, 10}, "EXPLORE!", At::Left(250, 30));
    tutorial->objTutUpgrade = PointAt(lobby.btnUpgrade, "objTutUpgrade", {65, -30}, "UPGRADE!", At::Top(-130, -110));
    // The hand becomes a child of the control it points at, so it moves and disappears with it.
    auto hand = [](ObjectRef control, Theme::Name name, Vec2 fingertip) {
        return Hidden(PointingHand(control, name, fingertip));
    };
    // At the near end of the draw's first button, so that the hand covers none of the words of those below it.
    tutorial->objHandGacha = Hidden(PointingHand(ui.Uigacha->btnGem, "objHandGacha", {-240, 10}));
    // The first popup is the double-hand offer, as long as AddOffers keeps it at the head of its
    // list.
    tutorial->objTutDoubleHand = hand(ui.BuffClick.front()->Get<PopupBuff>()->btnAccept, "objTutDoubleHand", {170, 0});
    // At the right rim of the price, and at the foot of the card's button, clear of their words; the price's hand
    // lies over the row below.
    tutorial->objItemUpgrade =
        OverPanels(hand(ui.UiUpgrade->itemUpgrades.front()->btnBuyMoney, "objItemUpgrade", {140, -30}));
    // AddChallengeScreens stores this button in no field, so it is found by its object name.
    tutorial->objTutHandBattle =
        hand(ui.popupInfoPk->Owner().FindBelow("btnSendLetter"), "objTutHandBattle", {120, -50});

    auto drag = tutorial->TutHand_ = Hidden(Theme::Screen<TutHand>(ui.stick->base, "TutHand_"));
    // The path runs from the centre through the four corners and back to the centre, so a repeat
    // can start without a jump. The points are empty groups that serve as positions.
    for (Vec2 point : {Vec2(0, 0), {70, 60}, {70, -60}, {-70, 60}, {-70, -60}, {0, 0}})
        drag->listTransPoint.push_back(Theme::Group(drag, "Point", At::Center(point.x, point.y)));
    drag->transHands = Theme::Hand(drag, "transHands");
}

void AddOpenMap(const Master& master) {
    // The order also decides the stacking: a screen put on the canvas later lies above the earlier
    // ones. A new builder has to take a const Master& and return nothing like the others, or the
    // list has no common type.
    for (auto add : {AddOpenMapTables, AddOpenMapHud, AddChallengeScreens, AddKeeperPopup, AddUpgradePanel, AddOffers,
                     AddCollectionScreen, AddRevealScreen, AddLiftingHints})
        add(master);
}

}  // namespace Content

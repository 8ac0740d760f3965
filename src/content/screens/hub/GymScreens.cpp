/*
 * Builds the gym's two upgrade cards, the drifting reward bubbles with their countdown dials, and
 * the popup that greets a returning player, and stores the parts in the controllers' fields.
 * AddUpgradeScreen needs the lobby screen to exist already, since it hangs a group on it and fills
 * some of its fields. AddGymHints later reads the cards made here, so it has to come after.
 * AddGymRewards and AddComebackPopup hang their parts on the canvas and need neither card.
 */
#include "characters/gym/UiItemUpgrade.h"
#include "content/art/effects/Fx.h"
#include "content/art/props/Props.h"
#include "content/screens/hub/HubScreens.h"
#include "core/effects/UiMuscleUp.h"
#include "core/ui/UiController.h"
#include "engine/tween/Tween.h"
#include "meta/lobby/UiBubbleReward.h"
#include "meta/lobby/UiComeback.h"
#include "meta/lobby/UiCooldown.h"
#include "meta/lobby/UiMainLobby.h"

using namespace Engine;

namespace Content {
namespace {

using Theme::Hidden, Theme::Named;
namespace Sprites = Theme::Sprites;

/// Melts a floating text away before its time is up.
class FadesAway final : public Component {
    // Runs at each switching on, so a text that is shown a second time starts opaque again and
    // gets its full time.
    void OnEnable() override {
        auto group = Get<CanvasGroup>();
        // A fade left from an earlier showing would go on pulling alpha down beside the new one.
        Tweens::Kill(group);
        group->alpha = 1;
        // Half a second opaque, then half a second of fading: the text is gone one second after it
        // was switched on.
        Tweens::Fade(group, 0, 0.5f).SetDelay(0.5f);
    }
};

void BuildFloatingGain(ObjectRef root, const Theme::Picture& icon) {
    Theme::Place(root, At::Size(280, 80));
    // FadesAway fetches this group when it is enabled, so the group has to be on the object first.
    root->Add<CanvasGroup>();
    root->Add<FadesAway>();
    auto amount = Theme::Stat(root, "txtMuscleUp", icon, At::Size(320, 66));
    amount->color = Theme::Gold;
    Theme::SpringIn(amount.root);
    root->Add<UiMuscleUp>()->txtMuscleUp = amount;
}

// Fills the fields of two controllers with the same widgets, so a change to this card shows in the
// lobby as well. AddGymHints finds the holder by its name, "objUpgrade", under the screen;
// renaming it here breaks that lookup.
void AddLevelCard(UiItemUpgrade& screen, UiMainLobby& lobby) {
    ObjectRef holder = Theme::Group(&screen, "objUpgrade", At::BottomLeft(206, 50, 340, 350));
    auto card = Theme::SpriteButton(Theme::SpringIn(Theme::Group(holder, "Spring")), "btnUpgradeBg", Sprites::Card(),
                                    At::Fill());
    screen.btnUpgradeBg = card;
    holder->Add<Obstruction>();
    screen.txtLevelUpgrade = Theme::Body(card.face, "txtLevelUpgrade", "", 44, At::Top(0, 14));
    Theme::Image(card.face, "Badge", Sprites::RoundButton(Theme::Blue), At::Center(0, 34, 132, 132));
    Theme::Icon(card.face, "Icon", "💪", At::Center(0, 39, 84));

    // The pay button, the video button and the MAX label all take this one spot, so they are
    // readable only while a single one of them is shown.
    const auto buttonSpot = At::Bottom(0, 26, 290, 112);
    auto pay = Theme::Button(card.face, "btnUpgrade", Sprites::Coin(), "", Theme::Green, buttonSpot);
    pay.label->fontSize = 40;
    screen.btnUpgrade = pay;
    screen.txtMoneyUpgrade = Named(pay.label, "txtMoneyUpgrade");
    screen.btnUpgradeVideo = Theme::VideoButton(card.face, "btnUpgradeVideo", "FREE", Theme::Yellow, buttonSpot);
    screen.objMaxLevel = Theme::Text(card.face, "objMaxLevel", "MAX", 68, buttonSpot, Theme::Gold);

    // The lobby's own upgrade button is this card; the screen's wording is written last.
    lobby.btnGymUpgrade = card;
    lobby.txtCoin = screen.txtMoneyUpgrade;
    lobby.txtLvl = screen.txtLevelUpgrade;
}

// Unlike the level card, this one has its pay and video buttons side by side, so both can be shown
// together. The holder objBuyItem carries the Obstruction, and the spring acts on a group inside
// it.
void AddWeightCard(UiItemUpgrade& screen) {
    screen.objBuyItem = Theme::Group(&screen, "objBuyItem", At::BottomRight(40, 410, 400, 350));
    ObjectRef card = Theme::Card(Theme::SpringIn(Theme::Group(screen.objBuyItem, "Spring")), "Card", At::Fill());
    screen.objBuyItem->Add<Obstruction>();
    screen.txtSpeedBuy = Theme::Body(card, "txtSpeedBuy", "", 44, At::Top(0, 14));
    screen.imgIconBuy = Theme::Icon(card, "imgIconBuy", {}, At::Center(-92, 34));

    ObjectRef queue = Theme::Inset(card, "Queue", At::Center(92, 36, 172, 128));
    ObjectRef small = Theme::Group(queue, "Small", At::Center(0, 16, 200, 200));
    // The icon is laid out in a square of 200 and shrunk by its group: 200 * 0.45 = 90 units,
    // which fits the inset's height of 128. With the scale on the group, the icon's own scale
    // stays free.
    small->SetLocalScale(0.45f);
    screen.imgIconQueue = Theme::Icon(small, "imgIconQueue", {});
    screen.txtSpeedQueue = Theme::Body(queue, "txtSpeedQueue", "", 28, At::Bottom(0, 4, 172));

    auto pay = Theme::Button(card, "btnBuyItem", Sprites::Gem(), "", Theme::Violet, At::BottomLeft(22, 26, 232, 112));
    pay.label->fontSize = 38;
    screen.btnBuyItem = pay;
    screen.txtMoneyBuy = Named(pay.label, "txtMoneyBuy");
    // Grey comes first and violet, the colour the button is built with, second. Whatever picks
    // from the pair by index relies on that order.
    screen.iconBuys = {Sprites::Button(Theme::Grey), Sprites::Button(Theme::Violet)};
    // On a card 400 wide the pay button covers 22 to 254 and this one 262 to 378, which leaves 8
    // units between them; widening either makes them overlap.
    screen.btnBuyItemVideo = Theme::IconButton(card, "btnBuyItemVideo", Sprites::Video(), "", Theme::Yellow,
                                               At::BottomRight(22, 26, 116, 112));
    // One entry for each gear tier, all alike, so the list follows GearTiers when tiers are added.
    screen.sizeBarbells.assign(Props::GearTiers, 0.9f);
}

// One row describes both the bubble and its countdown, so the two share a type and an icon. The
// caption is used by the bubble alone and the colour by the dial alone.
struct Reward {
    TypeBuff type;
    Theme::Picture icon;
    const char* caption;
    Color color;
};

// Adds one hidden bubble and appends it to the controller's list. The particle system is handed in
// because all the bubbles share a single one.
void AddBubble(const Master& master, const Reward& reward, Ref<ParticleSystem> pop) {
    constexpr float DriftSpeed = 240;
    auto& bubbles = master.ui->uiBubbleRewards;
    // The name takes its number from the list before the bubble is appended, so the first one is
    // uiBubbleRewards0.
    auto bubble = Hidden(
        Theme::Screen<UiBubbleReward>(master.ui->objBubbleReward, "uiBubbleRewards" + std::to_string(bubbles.size())));
    auto button = Theme::SpriteButton(bubble, "objItem", Sprites::Bubble(), At::Size(190));
    Theme::Wiggle(Theme::Icon(button.face, "Icon", reward.icon, At::Center(0, 12, 100)));
    Theme::Text(button.face, "Label", reward.caption, 34, At::Bottom(0, 0, 240));
    Theme::Place(Theme::VideoBadge(button), At::TopRight(0, 6));
    button->onClick.Add(bubble, &UiBubbleReward::OnClickReward);
    button->givesWay = true;
    // A name over a head that it drifts over fades out under it.
    button->Owner().Add<Obstruction>()->drifts = true;
    bubble->TypeBuff = reward.type;
    bubble->speedMove = DriftSpeed;
    bubble->objItem = button;
    // This is the rectangle of the bubble's own screen, not that of the shared canvas.
    bubble->canvas = &RectTransform::Of(bubble);
    bubble->fxBubble = pop;
    bubbles.push_back(bubble);
}

// Returns the hidden countdown without storing it; the caller appends it. The UiCooldown sits on
// the dial's root, so hiding that root hides the icon and the dial together.
Ref<UiCooldown> AddCountdown(ObjectRef row, const Reward& reward, std::size_t index) {
    auto dial = Theme::Dial(row, "imgCooldown", reward.color, At::Size(96));
    Theme::Icon(dial.root, "Icon", reward.icon, At::Size(54));
    auto countdown = Hidden(Named(dial.root, "uiCooldowns" + std::to_string(index)))->Add<UiCooldown>();
    countdown->type = reward.type;
    countdown->imgCooldown = dial;
    return countdown;
}

}  // namespace

// The icon is captured by value, since the template builds its text later, when the caller's
// temporary picture is gone.
TemplateOf<UiMuscleUp> FloatingGain(Theme::Name name, const Theme::Picture& icon) {
    return {name, [icon](ObjectRef root) { BuildFloatingGain(root, icon); }};
}

void AddUpgradeScreen(const Master& master) {
    UiItemUpgrade& screen = *(master.ui->UiItemUpgrade = HudScreen<UiItemUpgrade>(master, "UiItemUpgrade"));
    // The target and the parent are one and the same group, and it belongs to the lobby, not to
    // this screen.
    screen.targetMuscle = screen.parentMuscle =
        Theme::Group(master.ui->UiMainLobby, "parentMuscle", At::Center(0, -40));
    // The coins float behind every control.
    screen.parentMuscle->SetSiblingIndex(0);
    screen.objCoinUp = FloatingGain("objCoinUp", Sprites::Coin());
    screen.adHolder = Theme::Group(&screen, "adHolder");
    AddLevelCard(screen, *master.ui->UiMainLobby);
    AddWeightCard(screen);
}

// Each reward gets a bubble and a countdown in the same pass, so with both lists empty at the
// start, equal indices mean the same reward. The order of the rows is also the order of the dials.
void AddGymRewards(const Master& master) {
    const Reward rewards[] = {
        {TypeBuff::x2_coin, Sprites::Coin(), "x2 COINS", Theme::Gold},
        {TypeBuff::x2_speed, "⚡", "x2 SPEED", Theme::Yellow},
        {TypeBuff::x2_exp, "⭐", "x2 EXP", Theme::Blue},
        {TypeBuff::auto_tap, "👆", "AUTO TAP", Theme::Green},
        {TypeBuff::ruby, Sprites::Gem(), "GEMS", Theme::Violet},
        {TypeBuff::coin, "💰", "COINS", Theme::Gold},
    };
    ObjectRef countdowns = Theme::Row(Theme::Group(master.canvas, "Buffs"), "Row", 10, At::TopLeft(210, 200));
    master.ui->objBubbleReward = Theme::Group(master.canvas, "objBubbleReward");
    auto pop = Fx::Hit(master.ui->objBubbleReward, "fxBubble");
    pop->Owner().SetLocalScale(260);
    for (const Reward& reward : rewards) {
        AddBubble(master, reward, pop);
        master.ui->uiCooldowns.push_back(AddCountdown(countdowns, reward, master.ui->uiCooldowns.size()));
    }
}

// The popup starts hidden, and its "0" only holds the place of the amount. The x5 on the video
// button is wording: the factor itself is not set here.
void AddComebackPopup(const Master& master) {
    auto popup = master.ui->UiComeback = Hidden(Theme::Screen<UiComeback>(master.canvas, "UiComeback"));
    auto panel = Theme::Popup(popup, "WELCOME BACK", {960, 720});
    Theme::Body(panel, "Words", "Your muscles worked while you were away!", 38, At::Top(0, 90));
    Theme::Shine(panel, At::Center(0, 60, 400, 400));
    Theme::Pulse(Theme::Icon(panel, "Icon", "💰", At::Center(0, 80, 200)));
    popup->txtCoin = Theme::Text(panel, "txtCoin", "0", 88, At::Center(0, -90), Theme::Gold);
    popup->btnClaim = Theme::Button(panel, "btnClaim", "CLAIM", Theme::Green, At::Bottom(-230, 50, 360));
    // This button covers -10 to 410 from the middle and CLAIM covers -410 to -50, so the pair is
    // centred although the widths differ.
    popup->btnClaimAds = Theme::VideoButton(panel, "btnClaimAds", "CLAIM x5", Theme::Yellow, At::Bottom(200, 50, 420));
}

}  // namespace Content

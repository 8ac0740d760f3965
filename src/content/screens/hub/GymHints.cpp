#include "characters/gym/TutorialController.h"
#include "characters/gym/UiItemUpgrade.h"
#include "content/screens/hub/HubScreens.h"
#include "core/effects/MMapGuide.h"
#include "core/flow/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/render/Screen.h"
#include "engine/ui/Joystick.h"
#include "meta/lobby/UiMainLobby.h"

using namespace Engine;

namespace Content {
namespace {

using Theme::Hidden;

constexpr int OverlayOrder = CanvasOrder::Screens + 10;

}  // namespace

ObjectRef Caption(ObjectRef parent, Theme::Name name, Theme::Name words, const Theme::Spot& spot) {
    // Low in the middle of the narrowest screen, a long one would meet the joystick, even as it swells on its beat:
    // its words shrink to fit instead.
    constexpr float Gap = 30;
    const float widest = Screen::ReferenceSize.x - 2 * (Theme::JoystickReach + Gap);
    ObjectRef plate = Theme::Plate(parent, name, spot.Or({std::min(widest, 70 + 31.0f * float(words.size())), 84}));
    Theme::Text(plate, "Words", words, 44, At::Fill(16, 4, 16, 4));
    return Theme::Pulse(plate, 0.04f);
}

ObjectRef PointingHand(ObjectRef parent, Theme::Name name, Vec2 fingertip, bool fromAbove) {
    ObjectRef hand = Theme::Hand(parent, name, At::Center(fingertip.x, fingertip.y));
    hand->SetLocalScale({fingertip.x < 0 ? -1 : 1, fromAbove ? -1 : 1, 1});
    return hand;
}

ObjectRef OverPanels(ObjectRef hand) {
    hand->Add<Canvas>(Canvas::Space::Screen, OverlayOrder);
    return hand;
}

ObjectRef PointAt(ObjectRef control, Theme::Name name, Vec2 fingertip, Theme::Name words, const Theme::Spot& wordsSpot,
                  bool fromAbove) {
    ObjectRef hint = Hidden(Theme::Group(control, name));
    Caption(hint, "Caption", words, wordsSpot);
    PointingHand(hint, "Hand", fingertip, fromAbove);
    return hint;
}

void AddGymHints(const Master& master) {
    auto hints = master.game->TutorialController = master.root->AddChild<TutorialController>("TutorialController");
    UiMainLobby& lobby = *master.ui->UiMainLobby;
    UiItemUpgrade& upgrades = *master.ui->UiItemUpgrade;
    hints->objUpgrade = upgrades.Owner().Find("objUpgrade");
    hints->objItemBuy = upgrades.objBuyItem;
    hints->objLeft = lobby.objLeft;
    hints->objRight = lobby.objRight;
    hints->objBtnAds = lobby.objLeft->Find("objBtnAds");
    hints->objAutoClick = lobby.btnAutoClick;
    hints->objBack = lobby.btnBack;
    hints->objLock = Theme::LockCover(lobby.btnSelectMap->image, "objLock", "")->Owner().Parent();
    lobby.btnSelectMap->image->Owner().Find("Label")->SetAsLastSibling();

    const auto banner = At::AboveBanner(0, 30);
    hints->objTutMove = PointAt(master.ui->stick->base, "objTutMove", {10, 20}, "DRAG TO MOVE", At::Left(290, -20));
    hints->objTutMoveToGym = Hidden(Caption(&lobby, "objTutMoveToGym", "FOLLOW THE ARROWS TO THE GYM", banner));
    // High on the left rim, so that the glove keeps above the button's words.
    hints->objTutTapToGrow = PointAt(lobby.btnGym, "objTutTapToGrow", {-115, 80}, "TAP FAST!", At::Top(0, -100));
    hints->objTutUpgrade = PointAt(hints->objUpgrade, "objTutUpgrade", {120, -60}, "UPGRADE!", At::Top(0, -100));
    // From below the button's word, since its neighbour's stands at its left.
    hints->objTutAutoClick =
        PointAt(lobby.btnAutoClick, "objTutAutoClick", {0, -88}, "FREE AUTO TAP!", At::Right(330, 0));
    // From above, since the upgrade's card stands at its right; the words leave the hand room.
    hints->objTutBack = PointAt(lobby.btnBack, "objTutBack", {-10, 50}, "TIME TO FIGHT!", At::BottomLeft(0, 330), true);
    hints->objTutClickMap = PointAt(lobby.btnSelectMap, "objTutClickMap", {-55, -30}, "NEW MAP!", At::Right(230, 0));
    // The gloves of these reach over the card and the button beside theirs.
    for (ObjectRef hint : {hints->objTutBack, hints->objTutClickMap}) OverPanels(hint->Find("Hand"));
    Caption(master.game->mBattle->Owner().AddChild<Canvas>("Hint"), "Caption", "WIN YOUR FIRST SLAP BATTLE", banner);

    // The hands of other features' screens lie over them all.
    ObjectRef overlay = hints->Owner().Add<Canvas>(Canvas::Space::Screen, OverlayOrder);
    hints->objTutHandBoxing = Hidden(Theme::Hand(overlay, "objTutHandBoxing"));
    hints->objTutDragLeft = Hidden(Theme::Hand(overlay, "objTutDragLeft"));
    hints->objTutEnterLobby = Hidden(Theme::Hand(overlay, "objTutEnterLobby"));
    hints->objTutEnterIsland = Hidden(Theme::Hand(overlay, "objTutEnterIsland"));
}

}  // namespace Content

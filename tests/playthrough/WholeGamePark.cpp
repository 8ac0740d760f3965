/*
 * Plays the plaza and the lifting park: the first lessons, draws of a pet and wings, a challenge
 * to a walker and the offers that come up while lifting. LearnThePark has to come first, as it
 * takes the free draw and the lessons. Offers can stand over the screen, so they are either
 * awaited by name and answered or cleared with DeclineOffers before the next walk or tap.
 */
#include "playthrough/WholeGame.h"

#include "core/flow/SceneIndex.h"
#include "openmap/OpenMap.h"
#include "openmap/lifting/Player.h"

using namespace Engine;

// The park and the plaza.

void WholeGame::LearnThePark() {
    SitOutAdBreak();
    GoTo("btnPlaza", SceneIndex::Plaza);
    game->Walk("PetKeeper");
    EXPECT_EQ(game->TextOf("UiGacha/txtGem"), "FREE");
    TapWhenShown("btnGem");
    TapWhenShown("UiGachapon/btnClaim");
    EXPECT_NE(PlayerDataManager::GetIdItemGachaUse(TypeEquipment::Pet), -1);
    game->Walk("BoxGate");
    game->AwaitScene(SceneIndex::Lifting);
    game->Await("objTutLifting");
    StartLifting();
    SellAndBuyAsTaught();
    Lift(11);
    EXPECT_GT(OpenMap().player->idModel, 0) << "he has grown in the lifting";
    StopLifting();
    // The lifting is left and begun anew because the upgrade lesson is awaited on this second
    // start.
    StartLifting();
    game->Await("objTutUpgrade");
    game->Tap("btnUpgrade");
    TapWhenShown("itemUpgrades0/btnBuyMoney");
    game->Tap("UiUpgrade/btnClose");
    StopLifting();
}

void WholeGame::DrawWings() {
    DeclineOffers();
    game->Walk("WingKeeper");
    TapWhenShown("UiGacha/btnVideo");
    WatchAd();
    TapWhenShown("UiGachapon/btnClaim");
    EXPECT_EQ(OpenMap().player->idWing, PlayerDataManager::GetIdItemGachaUse(TypeEquipment::Wing));
}

void WholeGame::VisitCollection() {
    DeclineOffers();
    Glance("btnShopGacha", "ShopGachaCharacter");
}

void WholeGame::ChallengeAWalker() {
    SitOutAdBreak();
    GoTo("btnLifting", SceneIndex::Lifting);
    game->Await("objTutBattle");
    game->Walk("Walker0");
    game->Await("UiObjTutBattle");
    ExpectHandClearOfWords("UiObjTutBattle", "Walker0");
    TapWhenShown("Walker0/objPk");
    game->Await("PopupInfoPk");
    ExpectHandClearOfWords("objTutHandBattle", "PopupInfoPk");
    TapWhenShown("btnSendLetter");
    // rfind with position 0 looks only at the start of the text, so 0 means that it begins with
    // these words, whatever name follows.
    EXPECT_EQ(game->TextOf("NotifyStatusPk").rfind("Sent a challenge letter to ", 0), 0);
    game->AwaitScene(SceneIndex::Matching);
    AwaitOffer();
    game->Tap("btnNoTks");
    NoteResult("the balloon match of a challenge", PlayOnToHub());
}

void WholeGame::VisitThePark() {
    SitOutAdBreak();
    GoTo("btnLifting", SceneIndex::Lifting);
    LiftThroughTheOffers();
    TakeTheGemOffer();
    GoTo("btnHome", SceneIndex::MainHub);
    AwaitHub();
}

// Expects offers 0 to 3 in this order, declining 0 and 2 and watching videos for 1 and 3. Offer 4
// is left to TakeTheGemOffer, after the lifting has stopped.
void WholeGame::LiftThroughTheOffers() {
    StartLifting();
    LiftUntil("BuffClick0");
    Settle("BuffClick0/btnNoTks");
    SitOutAdBreak();
    LiftUntil("BuffClick1");
    Watch("BuffClick1/btnAccept");
    EXPECT_TRUE(OpenMap().player->isAutoClick);
    LiftUntil("BuffClick2");
    Settle("BuffClick2/btnNoTks");
    SitOutAdBreak();
    LiftUntil("BuffClick3");
    Watch("BuffClick3/btnAccept");
    TapWhenShown("UiGachapon/btnClaim");
    StopLifting();
}

void WholeGame::LiftUntil(const std::string& offer) {
    TapAtFiveASecond(
        "btnWeightLifting", [&] { return !game->IsShown(offer); }, 1000);
    // Allows no more time: if the taps ran out before the offer came, this fails here and not at a
    // later tap.
    game->Await(offer, 0);
    game->Wait(1);
}

void WholeGame::TakeTheGemOffer() {
    game->Await("BuffClick4", 60);
    game->Wait(1);
    const int gems = Gems();
    Watch("BuffClick4/btnAccept");
    // Both ends count: a gain of 55 or 104 passes, 54 or 105 does not.
    EXPECT_THAT(Gems() - gems, testing::AllOf(testing::Ge(55), testing::Le(104)));
}

void WholeGame::DeclineOffers() {
    // Closes what can be tapped at this moment and waits for nothing, so it does no harm when no
    // offer is up.
    for (int offer = 0; offer < 5; ++offer)
        if (game->CanTap(fmt::format("BuffClick{}/btnNoTks", offer)))
            Settle(fmt::format("BuffClick{}/btnNoTks", offer));
}

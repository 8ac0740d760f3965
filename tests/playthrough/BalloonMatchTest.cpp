/*
 * Plays balloon matches from the hub through matching, a timed pumping round, the offer of a buff,
 * the race and its result. The tests either tap through these stages as a player would or set
 * fields of the live match to reach a rare state, then compare the screens with the objects behind
 * them. The size pumped carries over into the race, so a test that wants a strong flight has to
 * pump before it taps the fight button. Several tests play more than one match in a launch, to
 * check what one leaves behind for the next.
 */
#include <algorithm>

#include "characters/model/RagdollScripts.h"
#include "engine/camera/Camera.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "meta/result/UiLose.h"
#include "meta/result/UiWin.h"
#include "modes/race/BxhEndGame.h"
#include "modes/race/RacingCheckPoint.h"
#include "openmap/balloon/UiBattleTime.h"
#include "openmap/balloon/UiRacing.h"
#include "openmap/balloon/UiRank.h"
#include "support/BalloonTest.h"

using namespace Engine;
using enum TypeShowBuff;
using testing::EndsWith;

namespace {

/// Where the parts of a racer's body stand on the screen.
Bounds SeenOnScreen(const CharacterRacing& racer) {
    const Camera& camera = *Camera::Main();
    Bounds seen;
    for (auto part : racer.ragdollScripts->rigidbodies) seen.Add(camera.WorldToScreen(part->Position()));
    return seen;
}

TEST_F(BalloonTest, TheFirstMatchCannotBeLost) {
    // With these steps undone the match is the guided one; the last line of the test checks that
    // winning ends the guiding.
    WriteBalloonist({{"IdTutLifting10", 0}, {"IdTutLifting12", 0}, {"IdTutLifting13", 0}});
    LaunchToHub();
    game->Walk("Balloon");
    game->Await("UiMatching");
    EXPECT_EQ(game->TextOf("txtNumberPlayer"), "1/6");
    EXPECT_EQ(Pump().maxSizeBalloon, 9 * 35 + 10);
    game->Await("txtStart", 12);
    EXPECT_EQ(game->TextOf("txtStart"), "Starting in 3");
    EXPECT_TRUE(game->IsShown("uiPeoples5") && game->IsShown("Opponent4"));
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(game->TextOf(fmt::format("uiPeoples{}/txtName", row)),
                  Match().aiStates[row - 1]->pumpBalloon->txtName->text)
            << "a row names the pumper that it stands for";
    EXPECT_NEAR(game->AwaitGone("UiMatching"), 3.2f, 0.05f);

    AwaitOffer();
    game->Tap("btnNoTks");
    game->Wait(3);
    EXPECT_EQ(Match().aiStates[0]->pumpBalloon->valueSize, 0) << "nobody pumps before he has had the hint";
    ExpectHandClearOfWords("tutAction3", "btnPush");
    game->Tap("btnTapToPump");
    // The round must last 20 seconds from the tap on the hint, not from the start of the match, so
    // the time is taken here and again when the clock disappears.
    const double begun = game->GetState().time;
    EXPECT_EQ(game->TextOf("txtTime"), "00:20");
    TapWhile("btnPush", 0.13f, [&] { return game->IsShown("txtTime"); });
    EXPECT_NEAR(game->GetState().time - begun, 20, 0.3);
    EXPECT_GT(Pump().power, 1);
    EXPECT_TRUE(game->IsShown("txtWarning") && game->IsShown("objYou"));
    EXPECT_NEAR(game->AwaitGone("UiBattleTime"), 5, 0.3f);
    // Entry 0 is the player's. He has pumped past full power, and in this guided match that is
    // recorded as twice the maximum size and he still goes on to race.
    EXPECT_EQ(Manager().sizeBalloon.at(0).balloon, 2 * Manager().maxSizeBalloon);

    AwaitOffer();
    EXPECT_TRUE(Hero().IsAtPosRacing());
    game->Tap("btnFight");
    EXPECT_TRUE(game->IsShown("objHand"));
    ExpectHandClearOfWords("objHand", "UiRacing");
    game->Tap("btnTaptaptap");
    EXPECT_TRUE(Match().characterBalloon->isTap);
    EXPECT_FALSE(game->IsShown("objHand"));
    game->Wait(5);
    const auto& ranking = Screens().UiRacing->uiRank->bxhs;
    EXPECT_EQ(ranking.size(), 6);
    EXPECT_GT(ranking.back().distance, 0);

    EXPECT_EQ(FlyToResult(), "UiGymWin");
    // Rows count from 0: images2 is third place, and a fourth row would be there only if he had
    // come below it.
    EXPECT_TRUE(game->IsShown("BxhEndGame/images2") && !game->IsShown("BxhEndGame/images3"));
    EXPECT_THAT(PlayerDataManager::GetDataDistanceYou(), EndsWith("0m"));
    game->Tap("btnGotoGym");
    ExpectHubWithNoMatch();
    EXPECT_FALSE(BalloonRules::IsGuided());
}

TEST_F(BalloonTest, ABurstLosesAndItsRevivePlaysOnInTheSameMatch) {
    LaunchToOffer();
    game->Tap("btnNoTks");
    PumpUntilItBursts();
    EXPECT_FALSE(game->CanTap("btnSetting"));
    game->Tap("btnNoTks");
    ExpectHubWithNoMatch();

    WalkToOffer();
    game->Tap("btnNoTks");
    PumpUntilItBursts();
    // One video adds 5 gems, so a rise of exactly 5 says that it paid once. The revive starts a
    // full 20 second round again with a balloon of size 1 and one of the three pump buffs.
    const int gems = Gems();
    Watch("btnRevive");
    game->Wait(0.35f);
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_EQ(game->TextOf("txtTime"), "00:20");
    EXPECT_EQ(Pump().SizeBalloon(), 1);
    EXPECT_TRUE(Pump().isDoubleBalloon || Pump().isDoubleSizeBalloon || Pump().isShieldBalloon);
    TapWhile("btnPush", 0.13f);
    EXPECT_FALSE(Hero().isDie);
    PlayOnToHub();
}

TEST_F(BalloonTest, ComingLateLosesAndItsReviveFliesNewBalloons) {
    LaunchToOffer();
    game->Tap("btnNoTks");
    AwaitOffer();
    game->Tap("btnFight");
    AwaitResult("UiLose");
    EXPECT_EQ(game->TextOf("txtName3"), "Player");

    // Set by hand, as by a race still running; the revive has to open a new pumping round all the
    // same.
    Manager().isRunning = true;
    Watch("btnRevive");
    AwaitOffer();
    game->Tap("btnNoTks");
    EXPECT_EQ(game->TextOf("txtTime"), "00:10");
    EXPECT_TRUE(Pump().isDoubleBalloon || Pump().isDoubleSizeBalloon || Pump().isShieldBalloon);
    PumpWell();
    game->Tap("btnFight");
    EXPECT_GT(Pump().SizeBalloon(), 3);
    // The setting follows the size pumped after the revive: a size of 4 would give 9. A balloon
    // kept from the lost race would still carry the value of its old size.
    EXPECT_EQ(Match().characterBalloon->timeMoveSetting, Pump().SizeBalloon() + 5);
    for (auto balloon : Match().aiBalloons)
        EXPECT_EQ(balloon->skinnedMesh->material.texture, balloon->human->pumpBalloon->textureSkin);
    FlyToResult();
}

TEST_F(BalloonTest, TheNextMatchFliesItsOwnBalloons) {
    LaunchToOffer();
    game->Tap("btnNoTks");
    PumpWell();
    game->Tap("btnFight");
    const float first = Pump().SizeBalloon();
    game->Tap(FlyToResult() == "UiLose" ? "btnNoTks" : "btnGotoGym");
    ExpectHubWithNoMatch();

    WalkToOffer();
    game->Tap("btnNoTks");
    AwaitOffer();
    game->Tap("btnFight");
    EXPECT_LT(Pump().SizeBalloon(), first) << "he did not pump this time";
    // One entry for each rival and one for the player, 5 + 1 = 6. The player's has to be of this
    // match, or the setting below would still follow the larger size of the first.
    EXPECT_EQ(Manager().sizeBalloon.size(), Match().aiBalloons.size() + 1);
    EXPECT_EQ(Match().characterBalloon->timeMoveSetting, Pump().SizeBalloon() + 5);
    for (auto balloon : Match().aiBalloons)
        EXPECT_EQ(balloon->skinnedMesh->material.texture, balloon->human->pumpBalloon->textureSkin);
    FlyToResult();
}

TEST_F(BalloonTest, HisLandingIsWatchedFromNearByClearOfTheResultsWithNoSignCutAtTheSideAtAnyShape) {
    for (glm::ivec2 shape : WindowShapes()) {
        SCOPED_TRACE(shape.x);
        // The size is an option of the launch, so it is set before LaunchToHub and each shape
        // plays a match of its own.
        options.size = shape;
        // Strong enough to land where, before, the sign beside him stood cut at the left of a wide screen.
        WriteBalloonist({{"LevelUpgradeGym_Dumbbell", 20}});
        LaunchToHub();
        WalkToOffer();
        game->Tap("btnNoTks");
        PumpWell();
        game->Tap("btnFight");
        FlyToResult();
        // He fills a good part of the picture, right of the results,
        const Bounds seen = SeenOnScreen(*Match().characterRacing);
        EXPECT_GT(seen.max.y - seen.min.y, 0.15f * Screen::Size().y);
        EXPECT_GT(seen.min.x, RectTransform::Of(Screens().bxhEndGame->obj).ScreenRect().max.x);
        EXPECT_LT(seen.max.x, Screen::Size().x);
        // and each distance beside the course is whole in it or out of it, in the window as it stands, since a shape
        // asked for from outside holds for every round.
        const glm::ivec2 window = Screen::PixelSize();
        for (const auto& label : game->Ui().labels) {
            if (!label.path.ends_with("Lettering/txtDistance")) continue;
            const glm::ivec2 from{label.rect.x, label.rect.y}, to = from + glm::ivec2(label.rect.z, label.rect.w);
            // Lying beyond the window on one axis is enough to be out, but being whole needs both.
            // A label from x = -20 to 80 is neither and fails; one that ends exactly at 0 counts
            // as out.
            const bool isOut =
                glm::any(glm::greaterThanEqual(from, window)) || glm::any(glm::lessThanEqual(to, {0, 0}));
            const bool isWhole =
                glm::all(glm::greaterThanEqual(from, {0, 0})) && glm::all(glm::lessThanEqual(to, window));
            EXPECT_TRUE(isOut || isWhole) << label.text << " from " << from.x << ", " << from.y;
        }
    }
}

TEST_F(BalloonTest, InTheBigTopNoNameOverAHeadShowsUnderTheListOfPlayersOrTheCountdownAtAnyShape) {
    for (glm::ivec2 shape : WindowShapes()) {
        SCOPED_TRACE(shape.x);
        options.size = shape;
        WriteBalloonist();
        LaunchToHub();
        game->Walk("Balloon");
        game->Await("uiPeoples5", 15);
        const Rect list = RectTransform::Of(game->Find("UiMatching/Players")).ScreenRect();
        const Rect countdown = RectTransform::Of(game->Find("UiMatching/Status")).ScreenRect();
        // The last to come in stands just left of the list, so that the name over his head would reach under it.
        Object& straggler = Match().aiStates.back()->Owner();
        // Ten looks, 0.25 seconds apart, cover up to 2.5 seconds and stop early once the room
        // closes. His spot is worked out anew for each, in case he or the camera has moved.
        for (int moment = 0; moment < 10 && game->IsShown("UiMatching"); ++moment) {
            const Ray ray = Camera::Main()->ScreenRay({list.min.x - 12, Lerp(list.min.y, list.max.y, 0.2f)});
            // Follows the ray to the height he stands at, so that he moves across the ground only.
            // From a camera 10 above it, with a direction of -0.5 in y, that is 20 along the ray.
            const float ground = straggler.Position().y;
            straggler.SetPosition(ray.At((ground - ray.origin.y) / ray.direction.y));
            game->Wait(0.25f);
            for (Ref<PumpBalloon> pump : Scenes::FindAll<PumpBalloon>()) {
                bool isSeen = pump->txtName->Owner().IsActive() && !pump->txtName->text.empty();
                // A group with an alpha of 0 hides what is under it while the objects stay active,
                // so the name's own object and its ancestors all have to be asked.
                for (ObjectRef above = &pump->txtName->Owner(); above; above = above->Parent())
                    if (const auto group = above->Get<CanvasGroup>(); group && group->alpha == 0) isSeen = false;
                if (!isSeen) continue;
                for (Ref<Label> label : pump->txtName->Owner().Parent()->GetAllInChildren<Label>()) {
                    const Rect text = label->Frame().ScreenRect(label->TextRect());
                    for (const Rect& panel : {list, countdown})
                        EXPECT_TRUE(panel.Intersection(text).IsEmpty())
                            << pump->txtName->text << "'s " << label->Owner().name << " under a panel at " << moment;
                }
            }
        }
    }
}

TEST_F(BalloonTest, EachPumpBuffDoesWhatItSays) {
    WriteBalloonist();
    for (TypeShowBuff buff : {X2_Balloon, X2_SizeBalloon, Shield_Balloon}) {
        SCOPED_TRACE(int(buff));
        LaunchToHub();
        WalkToOffer();
        // Read before the buff is taken, because X2_SizeBalloon doubles the maximum that the
        // screen holds: 325 would become 650.
        const float maximum = Pump().maxSizeBalloon;
        const int gems = Gems();
        TakeBuff(buff);
        EXPECT_EQ(Gems(), gems + 5);
        EXPECT_TRUE(game->IsShown("Player/uiLookAtCamera/icon"));
        EXPECT_EQ(Screens().UiBattleTime->maxSize, buff == X2_SizeBalloon ? 2 * maximum : maximum);

        if (buff == Shield_Balloon) {
            // Pumping past full power bursts a balloon that has no shield, so the power is checked
            // as well, to show that he really went that far.
            TapWhile("btnPush", 0.13f);
            EXPECT_GT(Pump().power, 1);
            EXPECT_FALSE(Hero().isDie);
        }
        PumpWell();
        game->Tap("btnFight");
        EXPECT_EQ(game->IsShown("Balloon0/doubleSkinBalloon"), buff == X2_Balloon);
        EXPECT_EQ(Match().characterBalloon->speed, buff == X2_Balloon ? 18 : 9);
    }
}

TEST_F(BalloonTest, EachRaceBuffDoesWhatItSays) {
    WriteBalloonist();
    for (TypeShowBuff buff : {Slow, Ice_Bound, SpeedVIP, Lightning, Meteorite}) {
        SCOPED_TRACE(int(buff));
        LaunchToHub();
        WalkToOffer();
        game->Tap("btnNoTks");
        PumpWell();
        TakeBuff(buff);
        game->Wait(1);

        const Balloon &rival = *Match().aiBalloons[0], &own = *Match().characterBalloon;
        const float speed = rival.speed;
        const int gems = Gems();
        game->Tap("btnBuffReward");
        const Vec3 rivalWas = rival.Position(), ownWas = own.Position();
        game->Wait(0.5f);
        EXPECT_EQ(rival.speed, buff == Slow ? speed / 3 : speed);
        // At a speed of 9, half a second covers 4.5, or 9 with SpeedVIP. The expected distance
        // uses the current speed field, so that buff's doubling comes on top of the field and does
        // not show in it.
        EXPECT_NEAR(glm::distance(own.Position(), ownWas), own.speed * (buff == SpeedVIP ? 1 : 0.5f), 0.5f);
        if (buff == Ice_Bound) {
            EXPECT_EQ(rival.Position(), rivalWas);
        }
        EXPECT_EQ(game->IsShown("txtNotify"), buff != SpeedVIP);

        // Within the cooldown it costs a video, and it neither stacks nor strikes anybody twice.
        Watch("btnBuffReward");
        for (int again = 0; again < 4; ++again) Screens().UiRacing->RewardAds();
        // One tap, one video and four direct calls make six uses at 5 gems each, which gives the
        // 30 below. The slowing must not compound: four slowdowns on top of each other would
        // divide the speed by 81, yet after this wait it has to be back at the value read first.
        game->Wait(1.1f);
        EXPECT_EQ(Gems(), gems + 30);
        EXPECT_EQ(rival.speed, speed);
        // These two burst all five rivals. Using them again finds nobody left to strike, so the
        // board holds five entries and not more, and the player must win.
        const bool strikes = buff == Lightning || buff == Meteorite;
        EXPECT_EQ(std::ranges::count_if(Match().aiBalloons, [](auto balloon) { return balloon->isBurst; }),
                  strikes ? 5 : 0);
        EXPECT_EQ(Screens().bxhEndGame->dataRacings.size(), strikes ? 5 : 0);
        const std::string result = FlyToResult();
        if (strikes) {
            EXPECT_EQ(result, "UiGymWin");
        }
    }
}

TEST_F(BalloonTest, EachWayInFromTheOpenMapPlaysThroughToTheHub) {
    Values save{{"TimeTutUpgrade", 21}};
    for (int step : {0, 1, 2, 3, 4, 5, 6, 9, 11}) save.emplace("IdTutLifting" + std::to_string(step), 1);
    WriteBalloonist(save);
    LaunchToHub();

    auto tapSoon = [&](const char* button) { game->Await(button), game->Wait(0.6f), game->Tap(button); };
    // Each way pairs the button that leads to a part of the map with the steps from there into a
    // match. All four run in one launch, so each relies on the one before having come back to the
    // hub.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"btnLifting", [&] { game->Walk("Walker0"), tapSoon("Walker0/objPk"), tapSoon("btnSendLetter"); }},
        {"btnLifting", [&] { game->Walk("Pump"); }},
        {"btnLifting", [&] { game->Walk("Gym"), tapSoon("UiMainLobby/btnBattle"); }},
        {"btnPlaza", [&] { game->Walk("BoxGate2"); }},
    };
    for (const auto& [button, enter] : ways) {
        Manager().isRunning = true;  // As a running race leaves it.
        game->Tap(button);
        game->Wait(1);
        enter();
        AwaitOffer();
        game->Tap("btnNoTks");
        EXPECT_FALSE(game->IsShown("objOpenMap"));
        PlayOnToHub();
    }
}

TEST_F(BalloonTest, HomeWorksAtEveryStage) {
    WriteBalloonist({{"IdTutLifting12", 0}, {"IdTutLifting13", 0}});
    LaunchToHub();
    const std::function<void()> stages[] = {
        [&] { game->Await("uiPeoples2"); },
        [&] { AwaitOffer(); },
        [&] { game->Tap("btnNoTks"), game->Wait(1); },
        [&] {
            if (game->IsShown("btnTapToPump")) game->Tap("btnTapToPump");
        },
        [&] { game->AwaitGone("UiBattleTime"), game->Wait(2); },
        [&] { AwaitOffer(); },
        [&] { game->Tap("btnFight"), game->Wait(2); },
        [&] { game->Await("BxhEndGame"), game->Wait(1.5f); },
        [&] { AwaitResult("UiGymWin"); },
    };
    // Each stage starts where the one before it ends. A round plays stages 0 to last and then goes
    // home, so leaving is tried after each of the nine, and the next round shows that the hub can
    // still start a match.
    for (std::size_t last = 0; last < std::size(stages); ++last) {
        SCOPED_TRACE(last);
        game->Walk("Balloon");
        for (std::size_t stage = 0; stage <= last; ++stage) stages[stage]();
        game->Tap("btnSetting");
        game->Wait(0.5f);
        game->Tap("UISetting/btnHome");
        ExpectHubWithNoMatch();
    }
}

TEST_F(BalloonTest, AnOpponentWhoBurstsAtTheLastMomentStillWalksToTheStart) {
    LaunchToOffer();
    game->Tap("btnNoTks");
    game->Await("txtStartRace");
    game->Wait(3);
    AiState& rival = *Match().aiStates[0];
    // Twice the maximum size forces a burst close to the end of the round. He must be down when
    // the round closes, and then stand at his place, alive and no longer pumping, when the offer
    // opens.
    rival.pumpBalloon->valueSize = 2 * rival.pumpBalloon->maxSizeBalloon;
    game->AwaitGone("UiBattleTime");
    EXPECT_TRUE(rival.isDie);
    AwaitOffer();
    EXPECT_TRUE(rival.IsAtPosRacing());
    EXPECT_FALSE(rival.isDie || rival.pumpBalloon->isPump);
}

TEST_F(BalloonTest, TheEndBoardLiftsThePlayerToThirdInHisFirstRaceOnly) {
    LaunchToOffer();
    BxhEndGame& board = *Screens().bxhEndGame;
    // Fills the board with the given number of racers and returns its visible rows, each as name
    // and distance, and then the outcome. Place counts from 0, and the distance falls by one from
    // 9 with each row, so the digit tells which row it came from. The rival index moves on only
    // when a rival is entered, so nobody is entered twice.
    auto finish = [&](int racers, int place, bool isFirstRace) {
        PlayerDataManager::SetIdTutLifting(int(LiftingStep::WonBattle), !isFirstRace);
        board.Init();
        board.Clear();
        board.UiRank->bxhs.clear();
        for (int row = 0, rival = 0; row < racers; ++row) {
            auto racer = row == place ? Match().characterRacing : Match().aiRacings[rival++];
            racer->_name = row == place ? "me" : std::string(1, char('A' + row));
            racer->distanceString = std::to_string(9 - row);
            board.UiRank->AddBxh(racer, row == place);
        }
        board.SetBxh();

        std::string shown;
        for (std::size_t row = 0; row < board.images.size(); ++row)
            if (board.images[row]->Owner().IsActiveSelf())
                shown += board.txtName[row]->text + board.txtDistance[row]->text + ' ';
        return shown + (board.IsInTop() ? "won" : "lost");
    };
    // The racers go in as A9 B8 C7 D6 me5 F4. In his first race he is lifted into the third row
    // and shows its distance, 7, in place of his own 5.
    EXPECT_EQ(finish(6, 4, true), "A9 B8 me7 won");
    EXPECT_EQ(finish(6, 2, false), "A9 B8 me7 won");
    EXPECT_EQ(finish(6, 3, false), "A9 B8 C7 me6 lost");
    // In sixth place he takes the fourth row with his own distance, 4, and D and E are left out.
    EXPECT_EQ(finish(6, 5, false), "A9 B8 C7 me4 lost");
    EXPECT_EQ(finish(2, 0, false), "me9 B8 won");
    // Second of two is last and loses, although third of six wins.
    EXPECT_EQ(finish(2, 1, false), "A9 me8 lost");
}

TEST_F(BalloonTest, TheRunningRacesFinishGivesEachRunnerOnePlace) {
    LaunchToOffer();
    Screens().OnExitBalloon();
    Match().objStart = Match().Owner().AddChild("Start");
    auto line = Match().Owner().AddChild<RacingCheckPoint>("Finish", {0, 0, -60});
    Collider::AddBox(line, {40, 4, 1})->isTrigger = true;
    line->Owner().Add<RigidBody>()->isKinematic = true;

    auto tagAsHuman = [](ObjectRef object) {
        object->tag = "Human";
        Collider::AddSphere(object, 0.3f);
    };
    // It has the tag and a collider but is no runner, so it must not take a place.
    tagAsHuman(line->Owner().AddChild("Bystander"));
    const auto cast = Match().Cast();
    for (auto runner : cast) tagAsHuman(runner->Owner().AddChild("Chest"));
    // Onto the line, past it and back onto it: crossing twice must not give him a second place.
    for (float z : {-60, -70, -60}) {
        cast[4]->SetPosition({0, 0, z});
        game->Wait(0.1f);
    }
    EXPECT_THAT(line->humanStates, testing::ElementsAre(cast[4], nullptr, nullptr, nullptr, nullptr, nullptr));

    // The distance run is along negative z. cast[4] is put back to 0 but keeps first place,
    // because he has crossed; the others follow by distance, 50, 30, 30, 20 and 10, and the two at
    // 30 stay in the order of the cast.
    for (int i = 0; float run : {30, 30, 50, 10, 0, 20}) cast[i++]->SetPosition({0, 0, -run});
    line->CheckRank();
    EXPECT_THAT(line->humanStates, testing::ElementsAre(cast[4], cast[2], cast[0], cast[1], cast[5], cast[3]));
    game->Await("UiGymWin", 0.6f);
}

TEST_F(BalloonTest, TheMoneyWinScreenPaysOnce) {
    WriteBalloonist({{"LvCoin", 2}});
    LaunchToHub();
    // Opens the money screen without a flight. The prize, level and distance are set before
    // OpenUiWin, so that the screen pays by them and not by what a race left.
    auto win = [&](int displayLevel) {
        WalkToOffer();
        Screens().OnExitBalloon();
        Manager().moneyEndGame = "1000";
        Manager().dataLevel.DisplayLevel = displayLevel;
        Match().characterRacing->distance = 250;
        Screens().OpenUiWin(0);
        game->Wait(0.6f);
    };

    win(2);
    EXPECT_EQ(game->TextOf("btnCollectGold"), "COLLECT 28.00K");
    EXPECT_FALSE(game->CanTap("btnCollectGold"));
    game->Wait(1);
    game->Tap("btnCollectGold");
    // Tapped after collecting on purpose: had this button paid as well, the balance below would be
    // above 28000.
    game->Tap("btnX3Coin");
    ExpectHubWithNoMatch();
    EXPECT_EQ(PlayerDataManager::GetMoney(), "28000");

    win(1);
    EXPECT_FALSE(game->IsShown("btnCollectGold"));
    // With no button below it, the card ends just under the one to multiply.
    const auto bottom = [&](const char* name) { return RectTransform::Of(game->Find(name)).ScreenRect().min.y; };
    EXPECT_LT(bottom("btnX3Coin") - bottom("UiWin/Panel"), 80);
    ForceBar& bar = *Screens().UiWin->forceBar;
    // The bar is stopped first, or it could move the handle off the position under test.
    bar.StopRunning();
    // Positions beyond either end still give 2. The order matters: 350 comes last and leaves the
    // handle on 5, so the tap below adds 5 * 28000 = 140000 to the 28000 already held, 168000 in
    // all.
    for (auto [x, value] : {std::pair{-5, 2}, {140, 3}, {700, 2}, {900, 2}, {350, 5}}) {
        bar.handle->SetAnchoredPosition({x, 0});
        EXPECT_EQ(bar.GetValue(), value) << x;
    }
    game->Tap("btnX3Coin");
    ExpectHubWithNoMatch();
    EXPECT_EQ(PlayerDataManager::GetMoney(), "168000");
}

TEST_F(BalloonTest, AtTheHubOneWhoNeitherPumpsNorTapsLoses) {
    // As strong as he is when the balloon race opens; on these games a quicker balloon would come third.
    for (int seed : {3, 4, 5}) {
        SCOPED_TRACE(seed);
        options.seed = std::uint64_t(seed);
        WriteBalloonist(
            {{"LevelUpgradeGym_Dumbbell", 12}, {"LevelUpgradeGym_Barbell", 12}, {"LevelUpgradeGym_Treadmill", 12}});
        LaunchToHub();
        WalkToOffer();
        game->Tap("btnNoTks");
        game->Await("UiShowBuff", 40);
        game->Wait(0.6f);
        game->Tap("btnFight");
        // Waits for either result, so that a win fails the check below and not the wait.
        game->AwaitThat([&] { return game->IsShown("UiGymWin") || game->IsShown("UiLose"); }, 30);
        EXPECT_TRUE(game->IsShown("UiLose"));
        // Once he is down he stands between the results and the offer to fly on, seen past the trees.
        game->Wait(2.5f);
        const Bounds seen = SeenOnScreen(*Match().characterRacing);
        EXPECT_GT(seen.min.x, RectTransform::Of(Screens().bxhEndGame->obj).ScreenRect().max.x);
        EXPECT_LT(seen.max.x, RectTransform::Of(game->Find("UiLose/Offer")).ScreenRect().min.x);
    }
}

}  // namespace

TEST_F(BalloonTest, TheHubsHintToWalkToTheGymStaysInTheHub) {
    // A spoilt save: he has trained, but it says that he never reached the gym.
    WriteBalloonist({{"TutorialId0", 0}});
    LaunchToHub();
    // The match must hide the hint and not drop it: the last line expects it back in the hub.
    EXPECT_TRUE(game->IsShown("objTutMoveToGym"));
    game->Walk("Balloon");
    game->Await("uiPeoples2");
    EXPECT_FALSE(game->IsShown("objTutMoveToGym")) << "it would lie under the room's list";
    AwaitOffer();
    game->Tap("btnNoTks");
    game->Await("btnPush");
    EXPECT_FALSE(game->IsShown("objTutMoveToGym")) << "it would lie over the pumping hint";
    game->Tap("btnSetting");
    game->Wait(0.5f);
    game->Tap("UISetting/btnHome");
    ExpectHubWithNoMatch();
    EXPECT_TRUE(game->IsShown("objTutMoveToGym"));
}

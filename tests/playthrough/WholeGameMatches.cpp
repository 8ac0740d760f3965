/*
 * Plays each kind of match from its host to the result screen and back to the hub or the island.
 * The usual path is to sit out a break, challenge the host, wait for the bell, tap until the match
 * is decided, note the result and leave. Wins are demanded only where the play makes them certain
 * enough to test; elsewhere either result is accepted and noted. The whole-game test expects
 * eleven results, so a NoteResult call more or less on its path matters there.
 */
#include "playthrough/WholeGame.h"

#include "core/flow/SceneIndex.h"

#include <fmt/ranges.h>

using namespace Engine;

// The matches at the hosts.

void WholeGame::LeaveResult() {
    game->Tap("btnGotoGym");
    game->AwaitGone("AdPlaceholder");
    ExpectWorkingHub();
}

void WholeGame::WinSlap() {
    AwaitBell();
    while (Rival()._hp > 0) {
        Slap(4);
        game->Wait(1.2f);
    }
    AwaitResult("UiGymWin");
    NoteResult("slap", "UiGymWin");
    RateTheGame();
    game->Tap("btnGotoGym");
    ExpectWorkingHub();
}

void WholeGame::RateTheGame() {
    game->Await("PopupRateGame", 1);
    game->Tap("listBtnStar4");
    game->Tap("btnConfirm");
    EXPECT_TRUE(game->IsShown("WaitingCanvas"));
    game->AwaitGone("WaitingCanvas", 15);
    EXPECT_THAT(EventNames("review"), testing::ElementsAre("request", "launch"));
    EXPECT_FALSE(game->IsShown("PopupRateGame"));
}

void WholeGame::PlayFirstBout() {
    SitOutAdBreak();
    Challenge("NpcBoxing");
    ASSERT_EQ(game->GetState().scene, SceneIndex::Boxing);
    AwaitBell();
    game->Await("btnComboBoxing", 3);
    game->Tap("btnComboBoxing");
    BoxUntil(IsSlowMotion);
    const std::string result = AwaitEitherResult();
    NoteResult("the first bout", result);
    const bool won = result == "UiGymWin";
    // Read while the result screen is still up, since LeaveResult closes it and the reward is paid
    // on the way out. With 40 gems and a reward of 25, the hub must show 65. A loss has no reward
    // to parse.
    const int gems = Gems(), reward = won ? std::stoi(game->TextOf("txtReward")) : 0;
    LeaveResult();
    if (won) {
        EXPECT_EQ(Gems(), gems + reward);
    }
}

// Loses by doing nothing after the bell, hence the long limit of 400. The second walk to the host
// then finds him on a cooldown, which a video must end.
void WholeGame::LoseABout() {
    SitOutAdBreak();
    Challenge("NpcBoxing");
    AwaitBell();
    AwaitResult("UiGymLose", 400);
    NoteResult("boxing", "UiGymLose");
    LeaveResult();
    game->Walk("NpcBoxing");
    game->Wait(0.5f);
    SitOutAdBreak();
    Watch("btnCooldown");
    game->Await("btnBattle", 6);
    Settle("UiSearchOpponent/btnClose");
}

void WholeGame::LeaveASlapMatch() {
    SitOutAdBreak();
    Challenge("NpcSlap");
    AwaitBell();
    game->Await("btnShieldSlap", 14);
    game->Wait(0.1f);
    // Both are taken before the shield goes up, as the expected health is worked out from them.
    const int blow = Rival()._atk, full = Hero()._hp;
    Watch("btnShieldSlap");
    game->Await("btnFireSlap", 8);
    // By the time btnFireSlap shows, one halved blow must have landed. The division drops the
    // fraction: a blow of 15 on 100 health leaves 93.
    EXPECT_EQ(Hero()._hp, full - blow / 2) << "the shield halves the blow";
    game->Tap("btnSetting");
    game->Wait(0.5f);
    game->Tap("UISetting/btnHome");
    if (game->IsShown("AdPlaceholder")) WatchAd();
    ExpectWorkingHub();
}

void WholeGame::PlayRunningRace() {
    SitOutAdBreak();
    game->Walk("Runing");
    game->Await("UiMatching");
    game->AwaitGone("UiMatching", 20);
    game->AwaitScene(SceneIndex::Run);
    game->AwaitGone("UiStart", 6);
    TapAtFiveASecond("btnGym", [&] { return !IsDecided(); });
    NoteResult("the running race", AwaitEitherResult());
    LeaveResult();
}

void WholeGame::PlaySumo() {
    SitOutAdBreak();
    Challenge("NpcSumo");
    AwaitBell();
    ASSERT_EQ(game->GetState().scene, SceneIndex::Sumo);
    const std::string forces =
        fmt::format("his strength {} against {}, force {:.2f} against {:.2f}", Hero().LevelSum(),
                    fmt::join(GameManager::Instance()->opponent.levelBodys, "+"), Hero().force, Rival().force);
    // Starts at 1 and keeps the lowest reading: 0.9, 0.4 and 0.7 leave 0.4. The condition takes
    // the reading before it asks whether the match is decided, so the last one counts too.
    float worst = 1;
    TapAtFiveASecond("btnGym", [&] {
        worst = std::min(worst, BrawnexManager::Current()->distanceCharacterSumo);
        return !IsDecided();
    });
    NoteResult(fmt::format("sumo ({}, pushed back to {:.2f})", forces, worst), AwaitEitherResult());
    LeaveResult();
}

// Expects the caller to have walked to the host already, so it begins with the matching screen
// instead of a challenge.
void WholeGame::WinFirstBalloonMatch() {
    game->Await("UiMatching");
    game->AwaitScene(SceneIndex::Matching);
    game->AwaitGone("UiMatching", 20);
    AwaitOffer();
    game->Tap("btnNoTks");
    game->Await("btnTapToPump", 5);
    game->Wait(0.5f);
    game->Tap("btnTapToPump");
    EXPECT_TRUE(game->IsShown("UiBattleTime"));
    TapWhile("btnPush", 0.13f, [&] { return game->IsShown("txtTime"); });
    game->AwaitGone("UiBattleTime", 10);
    AwaitOffer();
    game->Tap("btnFight");
    EXPECT_TRUE(game->IsShown("UiRacing"));
    EXPECT_EQ(FlyToResult(), "UiGymWin");
    EXPECT_TRUE(game->IsShown("BxhEndGame"));
    NoteResult("the first balloon match", "UiGymWin");
    game->Tap("btnGotoGym");
    ExpectHubWithNoMatch();
}

void WholeGame::PlayBalloonMatch() {
    SitOutAdBreak();
    WalkToOffer();
    game->Tap("btnNoTks");
    PumpWell();
    TakeARaceBuff();
    // Kept in a variable so that standings is read after the race; as arguments of one call the
    // two would have no fixed order.
    const std::string result = RaceToHub(float(tapGap));
    NoteResult("the balloon match at the hub (" + standings + ")", result);
}

void WholeGame::TakeARaceBuff() {
    // Read before the video is watched, to know below which buff was taken.
    const TypeShowBuff buff = Screens().UiShowBuff->itemShowBuffs[0].typeShowBuff;
    Watch("btnBuffs0");
    EXPECT_TRUE(game->IsShown("UiRacing"));
    const int gems = Gems();
    TapSoon("btnBuffReward");
    game->Wait(0.5f);
    EXPECT_EQ(Gems(), gems + BalloonRules::BuffGems);
    EXPECT_TRUE(game->IsShown("txtTimeCooldownReward"));
    // The notice must show for every type but SpeedVIP, and must stay away for that one.
    EXPECT_EQ(game->IsShown("txtNotify"), buff != TypeShowBuff::SpeedVIP) << int(buff);
}

void WholeGame::BurstABalloon() {
    SitOutAdBreak();
    WalkToOffer();
    game->Tap("btnNoTks");
    PumpUntilItBursts();
    NoteResult("a burst balloon", "UiLose");
    game->Tap("btnNoTks");
    ExpectHubWithNoMatch();
}

// The island's champions.

void WholeGame::PlayPunchingChampion() {
    PlayChampion("NpcBoxingGame", SceneIndex::PunchingChampion, "the punching champion");
}

void WholeGame::PlayKickChampion() {
    PlayChampion("NpcPunchingRagdoll", SceneIndex::KickChampion, "the kick champion");
}

// Needs him on the island and leaves him there, which is why it waits for that scene itself
// instead of using LeaveResult. PlayKickChampion can so follow PlayPunchingChampion without
// another trip.
void WholeGame::PlayChampion(const std::string& host, int scene, const std::string& mode) {
    SitOutAdBreak();
    EnterChampion(host, scene);
    game->Tap("btnNoThanks");
    game->Await("UiBarSpeed/obj");
    game->Tap("UiBarSpeed/imgCanvas");
    // The two rounds of taps meet at objPower: the first goes on until it appears, the second for
    // as long as it stays.
    TapAtFiveASecond("btnGym", [&] { return !game->IsShown("objPower"); });
    TapAtFiveASecond("UiBarSpeed/imgCanvas", [&] { return game->IsShown("objPower"); });
    AwaitResult("UiGymWin", 20);
    NoteResult(mode, "UiGymWin");
    game->Tap("btnGotoGym");
    game->AwaitScene(SceneIndex::Island);
    game->Wait(2);
    SitOutAdBreak();
    EXPECT_TRUE(game->CanTap("btnSetting"));
}

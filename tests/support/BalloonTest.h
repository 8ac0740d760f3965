#pragma once

#include "characters/AiState.h"
#include "characters/Surroundings.h"
#include "openmap/balloon/Balloon.h"
#include "openmap/balloon/CharacterRacing.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/balloon/UiShowBuff.h"
#include "support/FightTest.h"

/// A playthrough of the balloon match.
class BalloonTest : public FightTest {
protected:
    /// A player with balloons unlocked who, unless `more` says otherwise, has won a match before.
    void WriteBalloonist(Values more = {}) const {
        for (const char* step : {"10", "12", "13"}) more.emplace(std::string("IdTutLifting") + step, std::int64_t(1));
        for (const char* machine : {"Dumbbell", "Barbell", "Treadmill"})
            more.emplace(std::string("LevelUpgradeGym_") + machine, std::int64_t(5));
        WriteFighter(6, more);
    }

    void LaunchToOffer() {
        WriteBalloonist();
        LaunchToHub();
        WalkToOffer();
    }
    void WalkToOffer() {
        game->Walk("Balloon");
        AwaitOffer();
    }
    void AwaitOffer() {
        game->Await("UiShowBuff");
        game->Wait(0.6f);
    }
    /// Has the first card show this buff, and takes it.
    void TakeBuff(TypeShowBuff buff) {
        Screens().UiShowBuff->itemShowBuffs[0].typeShowBuff = buff;
        Watch("btnBuffs0");
    }

    /// Taps the button, `every` so many seconds, for as long as it is there and `goOn` holds.
    void TapWhile(
        const std::string& button, float every, const std::function<bool()>& goOn = [] { return true; }) {
        for (int tap = 0; tap < 1000 && game->CanTap(button) && goOn(); ++tap) {
            game->Press(game->PointOf(button), 0.04f);
            game->Wait(every - 0.06f);
        }
    }
    /// Briskly, but not so as to burst it, and on to the offer before the race.
    void PumpWell() {
        TapWhile("btnPush", 0.4f);
        AwaitOffer();
    }
    /// Until the balloon bursts, and on to the lose screen; meanwhile no countdown to a race shows.
    void PumpUntilItBursts() {
        TapWhile("btnPush", 0.13f, [] { return !Hero().isDie; });
        game->Wait(0.5f);
        EXPECT_FALSE(game->IsShown("txtStartRace"));
        AwaitResult("UiLose", 3);
    }
    /// Returns the screen that the race ends on, and notes how far each flew in `standings`.
    std::string FlyToResult(float every = 0.22f) {
        TapWhile("btnTaptaptap", every);
        game->AwaitThat([&] { return game->IsShown("UiGymWin") || game->IsShown("UiLose"); }, 5);
        game->Wait(0.7f);
        standings = fmt::format("he flew {:.0f} m, the others", Match().characterRacing->distance);
        for (const auto& racer : Match().aiRacings) standings += fmt::format(" {:.0f}", racer->distance);
        return game->IsShown("UiLose") ? "UiLose" : "UiGymWin";
    }
    /// Returns the screen that the race ended on.
    std::string PlayOnToHub(float every = 0.22f) {
        PumpWell();
        game->Tap("btnFight");
        return RaceToHub(every);
    }
    /// From the start of the race; returns the screen that it ended on.
    std::string RaceToHub(float every = 0.22f) {
        const std::string result = FlyToResult(every);
        game->Tap(result == "UiLose" ? "btnNoTks" : "btnGotoGym");
        ExpectHubWithNoMatch();
        return result;
    }

    void ExpectHubWithNoMatch() {
        ExpectWorkingHub();
        for (const char* piece : {"UiMatching", "UiShowBuff", "UiBattleTime", "UiRacing", "BxhEndGame", "UiLose",
                                  "btnPush", "btnTapToPump", "objBalloon", "objBox"})
            EXPECT_FALSE(game->IsShown(piece)) << piece;
    }

    static BrawnexManager& Match() { return *BrawnexManager::Current(); }
    std::string standings;
    static PumpBalloon& Pump() { return *Hero().pumpBalloon; }
};

#pragma once

#include "characters/CharacterState.h"
#include "core/flow/SceneIndex.h"
#include "support/Playthrough.h"

#include <fmt/core.h>

/// A playthrough that starts in a hub.
class HubTest : public Playthrough {
protected:
    using Values = Engine::PrefStore::Values;

    /// Writes the save of a player who has the gym tutorial behind him, at a level counted from 1.
    void WriteVeteran(int level, Values more = {}) const {
        for (int step = 0; step <= 4; ++step) more.emplace("TutorialId" + std::to_string(step), std::int64_t(1));
        more.emplace("DataInfo", Record(level));
        WriteSave(more);
    }
    /// The character's record, too far from his next level for a test to reach it unless it says otherwise.
    static std::string Record(int level, int exp = 0, int expMax = 100000, int coinUp = 3) {
        return fmt::format(
            R"({{"_gymStatus":0,"_level":{},"_exp":{},"_expMax":{},"_expUp":1,"_coinUp":{},"_hp":224,"_atk":27}})",
            level - 1, exp, expMax, coinUp);
    }

    void StartTraining(const std::string& machine) {
        game->Walk(machine);
        game->Await("btnGym");
    }
    void LeaveMachine() {
        game->Tap("btnBack");
        game->AwaitThat([] { return !Hero().isOpenZone; });
    }
    /// The tutorial's first lesson at the dumbbells: tap, upgrade, switch on the auto-click, and leave.
    void TakeTheFirstLesson() {
        StartTraining("GymDumbbell");
        EXPECT_TRUE(game->IsShown("objTutTapToGrow"));
        game->Tap("btnGym", 10, 0.2f);
        game->Await("objTutUpgrade", 3);
        game->Wait(0.5f);
        game->Tap("btnUpgrade");
        game->Tap("btnAutoClick");
        game->Await("objTutBack", 6);
        LeaveMachine();
    }
    /// A video buys the date with the hub's girl.
    void EnterHouse() {
        game->Walk("NpcGirl");
        game->Await("ShowPopupGirl");
        game->Wait(0.5f);
        Watch("ShowPopupGirl/btnAds");
        game->AwaitScene(SceneIndex::House);
        game->Await("UiChatGirl", 4);
        game->Wait(0.1f);
    }
    /// Taps it and sits through its video.
    void Watch(const std::string& button) {
        game->Tap(button);
        WatchAd();
    }

    void GoTo(const std::string& button, int scene) {
        game->Tap(button);
        game->AwaitScene(scene);
        game->Wait(0.2f);
    }
    void StartLifting() {
        game->Walk("Gym");
        game->Await("btnWeightLifting");
    }
    void StopLifting() {
        game->Tap("btnBack");
        game->Await("btnHome");
    }
    void Lift(int times) {
        for (int lift = 0; lift < times; ++lift) {
            game->Tap("btnWeightLifting");
            game->Wait(1);
        }
    }
    /// The lifting lesson's first steps: one lift, the muscle sold, and the first thing bought with it.
    void SellAndBuyAsTaught() {
        Lift(1);
        game->Await("tutAction1");
        ExpectHandClearOfWords("tutAction1/Hand", "objLifting");
        game->Tap("btnSellMuscle");
        game->Await("tutAction2");
        ExpectHandClearOfWords("tutAction2/Hand", "btnBuy");
        game->Tap("btnBuy");
        game->Await("objTutDoubleHand");
        game->Wait(0.6f);  // as its card springs into place
        ExpectHandClearOfWords("objTutDoubleHand", "BuffClick0");
        TapWhenShown("btnAccept");
    }
    /// Waits for it to appear and spring into place.
    void TapWhenShown(const std::string& button, float limit = 30) {
        game->Await(button, limit);
        game->Wait(0.6f);
        game->Tap(button);
    }

    static CharacterState& Hero() { return *CharacterState::Current(); }
    static std::int64_t Coins() { return CharacterState::COIN(); }
    static int Gems() { return CharacterState::GEM(); }
};

#pragma once

#include "characters/BrawnexManager.h"
#include "content/art/people/Figure.h"
#include "content/scenes/arena/Duel.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "modes/slap/PowerATK.h"
#include "support/HubTest.h"

/// A playthrough of the matches that start at a host.
class FightTest : public HubTest {
protected:
    /// A veteran who has had his first slap match and his free combo, and has been asked for a rating.
    void WriteFighter(int level, Values more = {}) const {
        for (const char* key : {"TutorialId5", "TutorialId6", "TutorialId13", "showRate", "NoAds"})
            more.emplace(key, std::int64_t(1));
        more.emplace("IdBadge", "10");
        WriteVeteran(level, more);
    }

    /// From the hub into the host's scene, where the countdown or the offer of a skin is showing.
    void Challenge(const std::string& host) {
        game->Walk(host);
        game->Await("btnBattle", 6);
        game->Wait(0.5f);
        SitOutAdBreak();
        game->Tap("btnBattle");
        game->AwaitThat([&] { return game->IsShown("UiStart") || game->IsShown("UITrySkin"); });
        game->Wait(0.5f);
    }
    /// From an island champion's host to the role offer of his scene.
    void EnterChampion(const std::string& host, int scene) {
        game->Walk(host);
        game->Await("btnFight", 3);
        game->Wait(0.5f);
        game->Tap("btnFight");
        game->AwaitScene(scene);
        game->AwaitGone("Loading");
        game->Await("UiChooseRole", 5);
        game->Wait(0.6f);
    }
    /// Declines any offer, and sits through the countdown.
    void AwaitBell() {
        if (game->IsShown("UITrySkin")) game->Tap("btnNoThanks");
        game->AwaitGone("UiStart", 4);
        game->Step();
    }
    /// Waits for his turn, and taps as the needle comes into the band.
    void Slap(int band) {
        game->AwaitThat(
            [&] { return game->CanTap("btnGym") && GameManager::Instance()->PowerATK->GetValue() == band; });
        game->Tap("btnGym");
    }
    /// Five taps a second.
    void BoxUntil(const std::function<bool()>& condition) {
        for (int tap = 0; tap < 600 && !condition(); ++tap) {
            if (game->CanTap("btnGym")) game->Tap("btnGym");
            game->Wait(0.15f);
        }
        ASSERT_TRUE(condition());
    }
    void AwaitResult(const std::string& screen, float limit = 10) {
        game->Await(screen, limit);
        game->Wait(0.7f);
    }

    void ExpectWorkingHub() {
        game->AwaitScene(SceneIndex::MainHub);
        game->Wait(4);
        SitOutAdBreak();
        EXPECT_EQ(game->GetState().timeScale, 1);
        for (const char* piece :
             {"UiPvp", "PowerATK", "UiStart", "UiBooster", "UiGymWin", "UiGymLose", "btnGym", "Arena"})
            EXPECT_FALSE(game->IsShown(piece)) << piece;
        for (const char* piece : {"UiInfoHuman", "objUiLeft", "Joystick"}) EXPECT_TRUE(game->IsShown(piece)) << piece;
    }

    /// From the nearer hand to the nearest of the head and the trunk, in the striker's hand sizes.
    static float Gap(const HumanState& striker) {
        const People::Figure &from = *Content::Striker::FigureOf(striker),
                             &to = *Content::Striker::FigureOf(*striker.humanOpponent);
        float gap = Engine::Infinity;
        for (Engine::ObjectRef hand : from.hands) {
            gap = std::min(gap, glm::distance(hand->Position(), to.head->Position()) - to.body->headRadius);
            if (striker.brawnex->TypeMode == TypeMode::Slap) continue;
            for (float rise : {-0.6f, 0.0f, 1.0f}) {
                const Engine::Vec3 trunk =
                    to.Bone(People::Bones::Chest)->ToWorld(Engine::AxisY * rise * to.body->headRadius);
                gap = std::min(gap, glm::distance(hand->Position(), trunk) - to.body->chestDepth);
            }
        }
        return gap / from.body->handSize;
    }

    static HumanState& Rival() { return *Hero().humanOpponent; }
    static bool IsSlowMotion() { return Engine::Time::Scale() < 1; }
};

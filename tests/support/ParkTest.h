#pragma once

#include "openmap/OpenMap.h"
#include "openmap/lifting/Player.h"
#include "support/HubTest.h"

/// A playthrough of the park and the plaza.
class ParkTest : public HubTest {
protected:
    /// The save of a player who knows the park and has sent his first challenge; `more` goes before that.
    void WriteLifter(Values more = {}) const {
        for (int step : {0, 1, 2, 3, 4, 5, 6, 9, 11, 14}) more.emplace("IdTutLifting" + std::to_string(step), 1);
        more.emplace("TimeTutUpgrade", 21);
        more.emplace("NoAds", 1);
        WriteVeteran(3, more);
    }
    void LaunchToPark() {
        LaunchToHub();
        GoTo("btnLifting", SceneIndex::Lifting);
    }
    static Player& Lifter() { return *OpenMap().player; }
    static float Size() { return Lifter().Owner().LocalScale().x; }
    static std::string Money() { return PlayerDataManager::GetMoney(); }
};

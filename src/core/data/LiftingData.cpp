/*
 * Finds the size and growth stage that belong to a muscle count or body scale, and applies a new
 * stage to the player and the GameManager.
 */
#include "core/data/LiftingData.h"

#include "core/flow/GameManager.h"
#include "core/ui/UiController.h"
#include "openmap/lifting/Player.h"

#include <algorithm>

float DataMuscleUp::GetBigSize(int muscle) const {
    // The number of passed rows serves as the index of the next one, which needs rows in ascending
    // order. With maxima of 10, 50 and 100, a muscle of 10 has passed one row and gets the second.
    auto passed = std::ranges::count_if(bigSizeUps, [&](const BigSizeUp& row) { return row.maxMuscle <= muscle; });
    return passed == std::ssize(bigSizeUps) ? -1 : bigSizeUps[passed].sizeUp;
}

void DataMuscleUp::craw() {
    for (int id = 0; ItemWeight & weight : itemWeights) weight.id = id++;
}

void DataMuscleSetting::SetLevelUp(Player& player) const {
    std::optional<int> reached;
    // The last stage that matches wins, so the stages must ascend by sizeMax.
    for (const MuscleUpSize& stage : muscleUpSizes)
        if (player.GetScaleTarget() > stage.sizeMax) reached = stage.lv;
    // Without this check every call would set the scale target again and repeat the fireworks.
    if (!reached || *reached == player.indexMuscleTarget) return;

    const MuscleUpSize& stage = GetMuscleUpSize(*reached);
    player.indexMuscleTarget = *reached;
    player.SetScaleTarget(Engine::Vec3(stage.sizeTarget));
    player.SetModel(stage.modelIndex);
    player.ChangeSkin(stage.skinUp);
    player.idSkinNoob = stage.indexSkin;

    GameManager& game = *GameManager::Instance();
    game.skinLifting = stage.skinUp;
    game.idModel = stage.modelIndex;
    game.uiController->OpenFxPhao();
}

/*
 * Draws random places for walkers to go, schedules a walker's return, and starts and ends the
 * guides. The play and lifting guides switch their flag and their object in one step. The battle
 * guide raises its flags at once but shows its hints after a delay, so ending it must also cancel
 * a start that is still waiting.
 */
#include "openmap/walkers/MobManager.h"

#include "core/base/VarnelExtensions.h"
#include "engine/navigation/NavMesh.h"
#include "openmap/OpenMap.h"
#include "openmap/lifting/NpcGacha.h"
#include "openmap/lifting/Tutorial.h"
#include "openmap/walkers/AiMove.h"
#include "openmap/walkers/PointArea.h"

using namespace Engine;
using VarnelExtensions::GetRandom;

MobManager::Point MobManager::Sample(Vec3 center, float radius) {
    return Navigation::NearestPoint(center + Random::InsideUnitSphere() * radius, radius);
}

MobManager::Point MobManager::Draw(const std::vector<Ref<PointArea>>& areas) {
    constexpr int MostDraws = 100;
    for (int draw = 0; draw < MostDraws; ++draw) {
        // The area is drawn anew on each try, so one patch without ground need not use up all the
        // tries.
        const PointArea& area = *GetRandom(areas);
        if (Point point = Sample(area.Position(), area.radius)) return point;
    }
    return {};
}

Vec3 MobManager::GetPointGate() const { return GetRandom(posGates)->Position(); }

void MobManager::StartActiveAi(Ref<AiMove> ai) {
    After(Random::Range(5.0f, 15.0f), [ai] {
        ai->Init();
        ai->SetActive(true);
    });
}

void MobManager::StartTutMoveToPlay() { objTutPlay->SetActive(isTutPlay = true); }

void MobManager::StartTutMoveToLifting() { objTutLifting->SetActive(isTutLifting = true); }

void MobManager::DoneMoveToLifting() { objTutLifting->SetActive(isTutLifting = false); }

void MobManager::StartTutBattle() {
    isTutBattle = aiMoveTut->isTutBattle = true;
    // The handle is kept so that DoneTutBattle can stop the wait. Otherwise a guide that ended
    // within the second would still show its hints afterwards.
    IETutBattle = After(1, [this] {
        SwitchAll(true, {objTutBattle, Screens().tutorial, Screens().tutorial->objImgPk});
    });
}

void MobManager::DoneTutBattle() {
    IETutBattle.Stop();
    isTutBattle = false;
    const Tutorial& tutorial = *Screens().tutorial;
    for (ObjectRef hint : {tutorial.objImgPk, tutorial.objTutHandBattle, objTutBattle, UiObjTutBattle})
        if (hint) hint->SetActive(false);
}

void MobManager::EndTut() {
    MarkDone(LiftingStep::DrewGacha);
    isTutGacha = false;
    for (auto keeper : npcGachas) keeper->isTut = false;
}

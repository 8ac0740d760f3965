/*
 * Turns a hold into gradual payment. StartBuild fixes the amount still due, and Update then moves
 * gems each frame from the wallet, or from the tutorial's purse, into `paid`, until the cost is
 * met, the gems run out or StopBuild is called. Init must come first: it shows the stored progress
 * and hides a site that is already finished.
 */
#include "modes/city/BuildingPlot.h"

#include "characters/Surroundings.h"
#include "core/effects/TweenAnimation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "modes/city/CityBuilderManager.h"

using namespace Engine;

void BuildingPlot::Init() {
    goldReverse = cost;
    if (targetRenderer) targetRenderer->material.SetFloat("_Height", buildingHeight);
    paidFloat = float(paid);
    UpdateVisual();
    if (finished()) plot->SetActive(false);
}

void BuildingPlot::UpdateVisual() {
    const float progress = Clamp01(paidFloat / float(cost));
    if (targetRenderer) targetRenderer->material.SetFloat("_Progress", progress);
    progressDisplay->fillAmount = progress;
    priceDisplay->text = std::to_string(cost - paid);
}

void BuildingPlot::StartBuild() {
    if (finished()) return;
    // Fixed for the whole hold, so the rate stays even instead of slowing as the remainder
    // shrinks.
    buildValue = cost - paid;
    paidFloat = float(paid);
    isBuilding = true;
    CityBuilderManager::Instance()->PlayConstructionSound();
}

void BuildingPlot::StopBuild() {
    isBuilding = false;
    CityBuilderManager::Instance()->StopConstructionSound();
}

void BuildingPlot::FinishBuild() {
    isBuilding = false;
    CityBuilderManager::Instance()->UpdateProgressDisplay();
    plot->SetActive(false);
    finishAnimation->Play();
    CityBuilderManager::Instance()->PlayFinishSound();
}

void BuildingPlot::Update() {
    constexpr float MinPay = 1;
    if (!isBuilding) return;

    const int available = isTutorial ? goldReverse : Manager().Profile.GetGem();
    if (available <= 0) {
        objNotEnoughRuby->SetActive(true);
        return StopBuild();
    }
    // With 300 gems due, a buildTime of 2 and a frame of 0.02 s, the step is 300 / 2 * 0.02 = 3
    // gems. The check above keeps `available` at 1 or more, as std::clamp needs its upper bound
    // not below MinPay.
    const float step = std::clamp(float(buildValue) / buildTime * Time::Delta(), MinPay, float(available));
    paidFloat = std::min(paidFloat + step, float(cost));
    // The sum may have been rounded up to a gem that he does not have.
    const int delta = std::min(int(paidFloat) - paid, available);

    goldReverse -= delta;
    if (!isTutorial) Manager().Profile.AddGem(-delta);
    paid += delta;
    // In the same step as the wallet, so that neither is ever saved without the other.
    CityBuilderManager::Instance()->SaveData();
    UpdateVisual();
    if (finished()) FinishBuild();
}

/*
 * Runs a map from its loading to its end: Start finds the save key, restores the plots and fills
 * the HUD, and OnDestroy saves once more. The save is a JSON array of paid amounts matched to
 * buildingPlots by position, so reordering that list would hand payments to other plots. The plots
 * and the interactor call back here to save, to play sounds and to recount the finished buildings.
 */
#include "modes/city/CityBuilderManager.h"

#include "characters/Surroundings.h"
#include "core/effects/Vibra.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "modes/city/BuildingPlot.h"
#include "modes/city/BuildingUIControl.h"
#include "modes/city/CityBuilderMapManager.h"
#include "modes/city/CityBuilderTutorial.h"
#include "services/analytics/Analytics.h"

#include <nlohmann/json.hpp>

using namespace Engine;

void CityBuilderManager::Start() {
    Screens().OpenLoading(false);
    Screens().UnBubble();
    source = Get<AudioSource>();
    const CityBuilderMap& map = CityBuilderMapManager::Instance()->currentMap();
    saveName = map.saveName();
    // The first visit writes an entry even if nothing is paid, so HasSave holds for this map from
    // then on.
    if (Prefs::GetString(saveName).empty()) SaveData();
    LoadPlots();
    UIControl->mapInfo->UpdateMapName(map.name);
    UpdateProgressDisplay();
    // Must follow UpdateProgressDisplay, which ends the tutorial when a restored plot is already
    // finished.
    if (!CityBuilderTutorial::IsOver() && !buildingPlots.empty()) StartRoutine(WaitShowTutorial());
}

void CityBuilderManager::OnDestroy() {
    // Before Start there is no key, and the plots do not hold what was paid.
    if (!saveName.empty()) SaveData();
}

void CityBuilderManager::LoadPlots() {
    // With `false`, text that does not parse gives a discarded value instead of an exception. That
    // is no array, so the plots start from 0.
    const auto stored = nlohmann::json::parse(Prefs::GetString(saveName), nullptr, false);
    for (std::size_t i = 0; i < buildingPlots.size(); ++i) {
        const bool isStored = stored.is_array() && i < stored.size() && stored[i].is_number_integer();
        BuildingPlot& plot = *buildingPlots[i];
        // A stored [5, 12] gives three plots 5, 12 and 0. The clamp works on a double, so an
        // oversized number is cut to the range before it becomes an int.
        plot.paid = isStored ? int(std::clamp<double>(stored[i].get<double>(), 0, Profile::GemMax)) : 0;
        plot.Init();
    }
}

void CityBuilderManager::SaveData() const {
    constexpr int Indent = 2;
    auto paid = nlohmann::json::array();
    for (Ref<BuildingPlot> plot : buildingPlots) paid.push_back(plot->paid);
    Prefs::SetString(saveName, paid.dump(Indent));
}

void CityBuilderManager::UpdateProgressDisplay() {
    const int finished = int(std::ranges::count_if(buildingPlots, &BuildingPlot::finished));
    const int total = int(buildingPlots.size());
    if (finished > 0) UIControl->tutorial->EndTutorial();
    // Start's recount also gets here on a map completed earlier; UnlockNextMap then returns early
    // if the next map has its save.
    if (finished == total) {
        CityBuilderMapManager& maps = *CityBuilderMapManager::Instance();
        const std::string event = "CompleteMap_" + std::to_string(maps.currentMapIndex);
        Log::Info(event);
        Analytics::LogEventByName(event);
        maps.UnlockNextMap();
    }
    UIControl->mapInfo->UpdateBuildingProgress(finished, total);
}

Routine CityBuilderManager::WaitShowTutorial() {
    constexpr float Delay = 0.8f;
    buildingPlots.front()->isTutorial = true;
    UIControl->tutorial->ShowInteraction(false);
    co_await Wait(Delay);
    // A quick finger may have finished a plot by now, and nothing would unlock the camera again.
    if (!CityBuilderTutorial::IsOver()) UIControl->tutorial->StartTutorial(buildingPlots.front()->Position());
}

void CityBuilderManager::PlayConstructionSound() {
    if (PlayerDataManager::GetSoundSetting()) Play(constructionClip);
}

void CityBuilderManager::PlayFinishSound() {
    if (!PlayerDataManager::GetSoundSetting()) return;
    Play(finishClip);
    Vibra::Vibrate();
}

void CityBuilderManager::Play(const AudioClip& clip) {
    // Both clips share one source, so the finish sound cuts off the construction sound.
    source->Stop();
    source->clip = clip;
    source->Play();
}

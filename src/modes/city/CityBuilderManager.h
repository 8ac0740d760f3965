#pragma once

#include "core/base/Singleton.h"
#include "engine/audio/AudioSource.h"

class BuildingPlot;
class BuildingUIControl;
class CityBuilderCamera;

/// Runs one map of the city builder: it loads and saves the plots, and counts the finished ones.
/// Its object also carries an AudioSource. There is none outside a map.
class CityBuilderManager final : public Singleton<CityBuilderManager> {
public:
    Engine::Ref<BuildingUIControl> UIControl;
    Engine::Ref<CityBuilderCamera> cityBuilderCamera;
    std::vector<Engine::Ref<BuildingPlot>> buildingPlots;  ///< In the order that they are saved in.
    std::vector<Engine::Vec3> waypoints;                   ///< For the walkers.
    Engine::AudioClip constructionClip, finishClip;

    void SaveData() const;
    /// Also ends the tutorial, and reports and rewards a complete map.
    void UpdateProgressDisplay();

    void PlayConstructionSound();
    void PlayFinishSound();
    void StopConstructionSound() { source->Stop(); }

private:
    void Start() override;
    void OnDestroy() override;
    void LoadPlots();
    void Play(const Engine::AudioClip& clip);
    Engine::Routine WaitShowTutorial();

    std::string saveName;
    Engine::Ref<Engine::AudioSource> source;
};

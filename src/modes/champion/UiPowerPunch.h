#pragma once

#include "core/base/Calculation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace Engine {
class Image;
}
class UiMuscleUp;

/// The champions' HUD: the level and its experience bar during training, then the best score and the kick's
/// distance.
class UiPowerPunch : public Engine::Component {
public:
    static constexpr int DefaultLevels = 4;

    Engine::Ref<Engine::Label> txtLv;
    Engine::Ref<Engine::Label> txtValue;
    Engine::Ref<Engine::Image> imgValue;
    std::vector<int> expMax = std::vector<int>(DefaultLevels);  ///< The thresholds of the champion levels.
    int value = 0;                                              ///< All the repetitions' experience.
    int maxValue = 0;
    int level = 0;
    int power = 0;  ///< What the counter shows.
    Engine::Tween tweenExp;
    bool isMaxLevel = false;
    Engine::ObjectRef objLevel;
    Engine::ObjectRef objHighScore;
    Engine::Ref<Engine::Label> txtHighScore;
    Engine::Ref<Engine::Label> txtValueDistance;
    Engine::Color green{0.3f, 1, 0.3f, 1};
    float valueDistance = 0;  ///< The kick's, in metres.
    float highScore = 0;
    Engine::TemplateOf<UiMuscleUp> uiStar;
    int numberStar = 50;
    std::vector<Engine::Ref<UiMuscleUp>> uiMuscleUps;

    void Show(bool isShow) { SetActive(isShow); }
    void SetValue(int exp) { value += exp; }
    void SetExp(int exp, int expMaximum);
    void CreateStar(const std::string& star);
    void SetHighScore();
    static std::string GetDistanceScore(double distance) { return Calculation::DistanceText(distance, "m", "km"); }
    void SetDistanceScore(float distanceCurrent);

private:
    void OnEnable() override;
    void ShowExp(int expMaximum);
};

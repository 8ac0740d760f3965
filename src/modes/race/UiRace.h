#pragma once

#include "core/ui/UICanvas.h"

namespace Engine {
class Image;
}
class BrawnexManager;

/// The running race's HUD: every runner's portrait slides along a bar as he gets on, and a clock counts the race
/// down. When it runs out, the places still open go by the distance run.
class UiRace final : public UICanvas {
public:
    static constexpr float RaceSeconds = 20.5f;

    Engine::Ref<Engine::Image> imgIconYou;
    std::vector<Engine::Ref<Engine::Image>> imgIconAis;  ///< In the order of the scene's opponents.
    Engine::Ref<Engine::Image> imgPower;                 ///< The player's share of the track.
    Engine::ObjectRef objStart, objEnd;                  ///< The ends of the bar.
    Engine::ObjectRef arrow;                             ///< Over the player's portrait.
    Engine::Ref<Engine::Label> txtTimeRace;

private:
    void OnEnable() override;
    void Update() override;
    void PosIconUi(const Engine::Object& runner, Engine::Image& icon, bool isCharacter);
    void CheckTimeRace();
    void ShowClock();

    Engine::Ref<BrawnexManager> brawnex;
    bool isUpdate = false;
    float disRace = 0;  ///< The length of the track.
    float disUi = 0;    ///< The length of the bar.
    float timeRace = RaceSeconds;
};

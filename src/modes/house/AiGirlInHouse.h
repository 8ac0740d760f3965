#pragma once

#include "characters/AiState.h"

namespace Engine {
class Image;
}
class RoomManager;

/// The player's date. She waits only so long for him to choose, and shows how she feels about it.
class AiGirlInHouse final : public AiState {
public:
    static constexpr float PatienceSeconds = 25;

    std::vector<Engine::Sprite> emoijs;  ///< Five moods, from the crossest to the happiest.
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _value;  ///< The patience bar.
    Engine::ObjectRef objUI;
    Engine::Ref<Engine::MeshRenderer> hairRender1, hairRender2;
    Engine::Ref<RoomManager> room;
    float timer = 0;  ///< The patience that is left.

    void Init();
    void OnMoveToTalking();
    void OnMoveToPiano();
    void OnKiss();
    void OnHug();
    void OnBye();
    void StopUpdate() { isNotUpdate = true; }

private:
    void Update() override;
    void CreateModel();
    void StopWaiting();
    void Embrace(Engine::ObjectRef spot, const char* trigger);

    bool isNotUpdate = true;
};

#pragma once

#include "characters/CharacterState.h"

class RoomManager;

/// The player on his date. He never loads his progress here, and so can never save over it.
class CharacterInHouse final : public CharacterState {
public:
    Engine::ObjectRef posTalking, posPiano, posKiss, posHug;
    /// What the cameras follow, each with where it travels to.
    Engine::ObjectRef posFollow, posTalkingTarget;
    Engine::ObjectRef objPianoFollow, posPianoTarget;
    Engine::Ref<RoomManager> room;

    void Init();
    void OnMoveToTalking();

    // Each choice ends with the return to the hub.
    void OnMoveToPiano();
    void OnKiss();
    void OnHug();
    void OnBye();

private:
    void OnDisable() override { IEGoToHome.Stop(); }
    void SitDown();
    void Embrace(Engine::ObjectRef spot, const char* trigger, Engine::Callback<> withHearts);
    Engine::Routine PianoPlaying();
    Engine::Routine DelayFx(float time, Engine::Callback<> action);
    Engine::Routine GoToHome(float time);

    Engine::RoutineHandle IEGoToHome;
};

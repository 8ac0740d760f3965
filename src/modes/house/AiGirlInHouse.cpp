/*
 * Moves the girl through the date and runs her patience. The countdown starts when she reaches the
 * talking spot and stops as soon as a choice is made; if it runs out first, the date ends and the
 * map changes. Init must come before the moves, which use the room and animator it finds.
 */
#include "modes/house/AiGirlInHouse.h"

#include "characters/Surroundings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "modes/house/DateMoves.h"
#include "modes/house/RoomManager.h"
#include "modes/house/UiChatGirl.h"

using namespace Engine;
using namespace DateMoves;

void AiGirlInHouse::Init() {
    brawnex = BrawnexManager::Current();
    room = brawnex.As<RoomManager>();
    CreateModel();
    // The first active animator wins, so her chosen look must be switched on before Init.
    for (auto candidate : Owner().GetAllInChildren<Animator>())
        if (!animator && candidate->IsActive()) animator = candidate;
    timer = PatienceSeconds;
    StopWaiting();
}

void AiGirlInHouse::CreateModel() {
    hairRender1->SetActive(true);
    hairRender2->SetActive(false);
}

void AiGirlInHouse::OnMoveToTalking() {
    Walk(*this, room->posTalkingGirl, WalkInSeconds, [this] {
        objUI->SetActive(true);
        isNotUpdate = false;
    });
}

void AiGirlInHouse::OnMoveToPiano() {
    constexpr float WalkSeconds = 3;
    // Stopping the countdown keeps Update from ending the date in the middle of the scene.
    StopWaiting();
    Walk(*this, room->posPianoGirl, WalkSeconds);
}

void AiGirlInHouse::OnKiss() { Embrace(room->posKissGirl, KISS); }

void AiGirlInHouse::OnHug() { Embrace(room->posHugGirl, HUG); }

void AiGirlInHouse::Embrace(ObjectRef spot, const char* trigger) {
    StopWaiting();
    Walk(*this, spot, StepCloserSeconds, [this, trigger] { Gesture(*this, GirlEmbraceLayer, trigger); });
}

void AiGirlInHouse::OnBye() {
    StopWaiting();
    Gesture(*this, ByeLayer, BYE);
}

void AiGirlInHouse::StopWaiting() {
    objUI->SetActive(false);
    StopUpdate();
}

void AiGirlInHouse::Update() {
    constexpr int SecondsPerMood = 5;
    if (isNotUpdate) return;
    if (Time::CountDownPast0(timer)) {
        Screens().UiChatGirl->Show(false);
        Manager().ApplyChangeMap();
        StopUpdate();
        // Zero keeps the bar and the mood index below from going negative on this last pass.
        timer = 0;
    }
    _value->fillAmount = timer / PatienceSeconds;
    // With 12 seconds left the index is 12 / 5 = 2; a full 25 gives 5, which the cap brings down
    // to the last of five moods.
    _icon->sprite = emoijs[std::min(int(timer) / SecondsPerMood, int(emoijs.size()) - 1)];
}

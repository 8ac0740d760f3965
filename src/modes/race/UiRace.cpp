/*
 * Drives the race's progress bar and its clock from the moment the screen is enabled. OnEnable
 * measures the track and the bar, and Update uses both lengths to place the portraits before it
 * checks the clock. When the time is up, updating stops and the finish line ranks whoever has no
 * place yet.
 */
#include "modes/race/UiRace.h"

#include "characters/AiState.h"
#include "characters/BrawnexManager.h"
#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "core/base/Helper.h"
#include "engine/ui/Graphic.h"
#include "modes/race/RacingCheckPoint.h"

using namespace Engine;

namespace {

void ShowIcon(Image& portrait, const Sprite& icon) {
    portrait.sprite = icon;
    portrait.SetNativeSize();
}

}  // namespace

void UiRace::OnEnable() {
    brawnex = BrawnexManager::Current();
    disUi = glm::distance(objStart->Position(), objEnd->Position());
    disRace = glm::distance(brawnex->objStart->Position(), brawnex->objEnd->Position());
    isUpdate = true;
    timeRace = RaceSeconds;
    // Not the last race's time, even for a frame.
    ShowClock();
    ShowIcon(*imgIconYou, brawnex->characterState->icon);
    // Stops at the shorter list, so spare portraits or opponents are left alone.
    for (std::size_t i = 0; i < imgIconAis.size() && i < brawnex->aiStates.size(); ++i)
        ShowIcon(*imgIconAis[i], brawnex->aiStates[i]->icon);
}

void UiRace::Update() {
    if (!isUpdate || !brawnex) return;
    PosIconUi(brawnex->characterState->Owner(), *imgIconYou, true);
    for (std::size_t i = 0; i < imgIconAis.size() && i < brawnex->aiStates.size(); ++i)
        PosIconUi(brawnex->aiStates[i]->Owner(), *imgIconAis[i], false);
    CheckTimeRace();
}

void UiRace::PosIconUi(const Object& runner, Image& icon, bool isCharacter) {
    const float posZ = std::abs(runner.Position().z - brawnex->objStart->Position().z);
    // Scales distance run to the bar: with a track of 100 and a bar of 400, a runner 25 along
    // stands 100 to the right of its start, and the player's power bar is a quarter full. The cap
    // keeps a portrait on the bar when its runner goes past the end.
    const float x = std::min(objStart->Position().x + posZ / disRace * disUi, objEnd->Position().x);
    icon.SetPosition({x, icon.Position().y, 0});
    if (!isCharacter) return;
    imgPower->fillAmount = Clamp01(posZ / disRace);
    arrow->SetPosition({x, arrow->Position().y, arrow->Position().z});
}

void UiRace::CheckTimeRace() {
    if (Time::CountDownPast0(timeRace)) {
        isUpdate = false;
        brawnex->IsInGame = false;
        Manager().RacingCheckPoint->CheckRank();
        Show(false);
    }
    ShowClock();
}

void UiRace::ShowClock() { txtTimeRace->text = Helper::FormatTime(0, RoundToInt(timeRace)); }

/*
 * Labels a character with a name, turns the label of anyone but the player along the camera's
 * view, and alternates a chat bubble with random silences.
 */
#include "core/utility/LookAtCamera.h"

#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/utility/NameGenerator.h"
#include "engine/base/Random.h"
#include "engine/camera/Camera.h"

using namespace Engine;

namespace {

constexpr float BubbleSeconds = 5;
constexpr float ShortestSilence = 7;
constexpr float LongestSilence = 12;

}  // namespace

void LookAtCamera::Start() {
    // Markup typed into a name is then shown as plain characters.
    txtPlayer->richText = false;
    txtPlayer->text = isPlayer ? PlayerDataManager::GetDataNameYou() : NameGenerator::GetName();
}

void LookAtCamera::LateUpdate() {
    if (!isPlayer) Owner().SetRotation(LookRotation(GameManager::Instance()->mainCamera->camera->Owner().Forward()));
    if (objChat) Chat();
}

void LookAtCamera::Chat() {
    // Only one timer runs at a time: the bubble's while it shows, the silence's otherwise. Its end
    // flips the state and refills the other.
    float& timer = isShowChat ? timeShowChat : timeChat;
    if (!Time::CountDownTo0(timer)) return;

    isShowChat = !isShowChat;
    objChat->SetActive(isShowChat);
    if (isShowChat) {
        timeShowChat = BubbleSeconds;
        txtChat->text = GameManager::Instance()->DataConversation->GetConversationOther();
    } else {
        timeChat = Random::Range(ShortestSilence, LongestSilence);
    }
}

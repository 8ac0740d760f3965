/*
 * Lets the player change the saved name, which is also passed to the current character if there is
 * one. The gem field starts hidden at each opening, appears through SetName and hides again after
 * AddGem has taken a number.
 */
#include "meta/rank/PickNamePlayer.h"

#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "core/base/Helper.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

using namespace Engine;

void PickNamePlayer::OnEnable() {
    inputName->text = PlayerDataManager::GetDataNameYou();
    objGem->SetActive(false);
}

void PickNamePlayer::EditName() {
    PlayButtonSound();
    inputName->Focus();
}

void PickNamePlayer::EditGem() {
    PlayButtonSound();
    inputGem->Focus();
}

void PickNamePlayer::SetName() {
    // The test for an empty field keeps it from matching an empty setting.
    const bool isCode = !inputName->text.empty() && inputName->text == Settings::GetString("nameEditor.accessCode");
    objGem->SetActive(isCode);
    // Puts the saved name back first, so that neither the code nor an empty text is stored below.
    if (isCode || inputName->text.empty()) inputName->text = PlayerDataManager::GetDataNameYou();
    PlayerDataManager::SetDataNameYou(inputName->text);
    if (const auto player = CharacterState::Current()) player->_name = inputName->text;
}

void PickNamePlayer::AddGem() {
    const auto amount = Helper::ParseNumber<int>(inputGem->text);
    if (!amount) return Log::Error("\"" + inputGem->text + "\" is not a whole number");
    Profile& wallet = Manager().Profile;
    // With 30 gems, -50 becomes -30. A balance already below zero counts as 0, so nothing more is
    // taken.
    wallet.AddGem(std::max(*amount, -std::max(wallet.GetGem(), 0)));
    inputGem->text.clear();
    objGem->SetActive(false);
}

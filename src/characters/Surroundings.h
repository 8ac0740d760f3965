#pragma once

#include "characters/BrawnexManager.h"
#include "characters/CharacterState.h"
#include "characters/gym/TutorialController.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"
#include "engine/base/Random.h"
#include "services/ads/VarnelAdManager.h"

// Short names for what the humans and the hub's screens reach for all the time. For source files only.

inline GameManager& Manager() { return *GameManager::Instance(); }
inline UiController& Screens() { return *Manager().uiController; }
inline TutorialController& Hints() { return *Manager().TutorialController; }

template <class Sound> void PlaySound(Sound sound) { SoundManager::Instance()->PlayFxSound(sound); }
inline void PlayButtonSound() { SoundManager::Instance()->PlaySoundButton(); }

inline bool IsStepDone(int step) { return PlayerDataManager::IsTutorialGame(step); }
inline void StoreStep(int step) { PlayerDataManager::SetTutorialGame(step, 1); }

inline void SwitchAll(bool isOn, const std::vector<Engine::ObjectRef>& objects) {
    for (Engine::ObjectRef object : objects) object->SetActive(isOn);
}

/// True this many times in a hundred.
inline bool RollPercent(float percent) { return Engine::Random::Range(0.0f, 100.0f) < percent; }

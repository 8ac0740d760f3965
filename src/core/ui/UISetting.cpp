/*
 * Runs the settings screen: it pauses the game, flips the saved switches and leads back to the
 * hub. Each toggle saves the new value first, redraws all three indicators from the save through
 * RestoreSettings, and then passes the value to the sound or game manager. Open and Close form a
 * pair around the pause flag and the time scale, so both Home and Resume go through Close before
 * doing their own work.
 */
#include "core/ui/UISetting.h"

#include "characters/gym/TutorialController.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"
#include "engine/base/Run.h"
#include "engine/storage/Settings.h"
#include "meta/shop/ShopCharacter.h"
#include "modes/house/UiChatGirl.h"
#include "modes/match/UiStart.h"
#include "modes/race/UiRace.h"
#include "modes/result/UiGymWin.h"
#include "modes/slap/PowerATK.h"
#include "services/ports/Device.h"

using namespace Engine;

void UISetting::Awake() {
    btnMusic->onClick.Add(this, &UISetting::ToggleMusic);
    btnSound->onClick.Add(this, &UISetting::ToggleSound);
    btnVibration->onClick.Add(this, &UISetting::ToggleVibration);
    btnRateUs->onClick.Add(this, &UISetting::Rate);
    btnClose->onClick.Add(this, &UISetting::Close);
    btnHome->onClick.Add(this, &UISetting::OnClickHome);
    btnResume->onClick.Add(this, &UISetting::OnClickResume);
    RestoreSettings();
}

void UISetting::OnEnable() {
    GameManager& game = *GameManager::Instance();
    // CurrentMode may be empty, and then this comparison is simply false.
    if (game.CurrentMode() == TypeMode::Lobby) game.TutorialController->ShowTut(TutorialController::HintMove, false);
}

void UISetting::RestoreSettings() {
    musicOn->SetActive(PlayerDataManager::GetMusicSetting());
    soundOn->SetActive(PlayerDataManager::GetSoundSetting());
    // Vibration is stored the other way round from music and sound: 0 means on.
    vibrationOn->SetActive(PlayerDataManager::GetVibrationSetting() == 0);
}

void UISetting::Open() {
    Show(true);
    GameManager::Instance()->isPauseGame = true;
    Time::SetScale(0);

    auto mode = GameManager::Instance()->CurrentMode();
    // Without a current mode both comparisons fail, so Home and Resume are offered and the rating
    // button is hidden.
    bool isHub = mode == TypeMode::Lobby || mode == TypeMode::Island;
    btnHome->SetActive(!isHub);
    btnResume->SetActive(!isHub);
    btnRateUs->SetActive(isHub);
    SoundManager::Instance()->PlaySoundButton();
}

void UISetting::Close() {
    Show(false);
    btnSetting->SetActive(true);
    Time::SetScale(1);
    GameManager::Instance()->isPauseGame = false;
    SoundManager::Instance()->PlaySoundButton();
}

void UISetting::ToggleMusic() {
    bool isOn = !PlayerDataManager::GetMusicSetting();
    PlayerDataManager::SetMusicSetting(isOn);
    RestoreSettings();
    SoundManager::Instance()->PlaySoundButton();
    SoundManager::Instance()->SettingMusic(isOn);
}

void UISetting::ToggleSound() {
    bool isOn = !PlayerDataManager::GetSoundSetting();
    PlayerDataManager::SetSoundSetting(isOn);
    RestoreSettings();
    SoundManager::Instance()->PlaySoundButton();
    SoundManager::Instance()->SettingFxSound(isOn);
}

void UISetting::ToggleVibration() {
    // This is the new state, not the old: a stored 1 means off, so isOn becomes true and 0 is
    // saved.
    bool isOn = PlayerDataManager::GetVibrationSetting() != 0;
    PlayerDataManager::SetVibrationSetting(isOn ? 0 : 1);
    RestoreSettings();
    SoundManager::Instance()->PlaySoundButton();
    GameManager::Instance()->isVibration = isOn;
}

void UISetting::Rate() { Service<ILinkOpener>().Open("market://details?id=" + Settings::GetString("app.packageId")); }

void UISetting::OnClickHome() {
    // Unpauses first, so that the game does not stay frozen in the hub; OnExitState then closes
    // the screens of the mode being left before ApplyChangeMap is called.
    Close();
    OnExitState();

    SoundManager& sound = *SoundManager::Instance();
    sound.StopSound(GameSound::BGM);
    sound.StopFxGruntLoop();
    sound.StopFxSound();
    sound.StopBalloonFly();

    GameManager& game = *GameManager::Instance();
    UiController& ui = *game.uiController;
    // Leaving while the win screen is still open credits its coinClaim as gems here.
    if (ui.UiGymWin->IsShow()) game.Profile.AddGem(ui.UiGymWin->coinClaim);
    game.ApplyChangeMap();
    ui.ShopCharacter->OnBackPressed();
    game.ShowInterstitialIfDue("inter_home");
}

void UISetting::OnClickResume() {
    Close();
    GameManager::Instance()->ShowInterstitialIfDue("inter_resume");
}

void UISetting::OnExitState() {
    GameManager& game = *GameManager::Instance();
    UiController& ui = *game.uiController;
    // These belong to no single mode, and would otherwise stay over the hub.
    game.PowerATK->SetActive(false);
    ui.UiStart->Show(false);
    ui.UiRace->Show(false);

    // No current mode counts as Lobby, which falls to the default and needs no further clearing.
    // Boxing and Slap share one exit, while In_House only has its chat screen to close.
    switch (game.CurrentMode().value_or(TypeMode::Lobby)) {
    case TypeMode::Boxing:
    case TypeMode::Slap: return ui.OnExitBoxing();
    case TypeMode::Balloon: return ui.OnExitBalloon();
    case TypeMode::Run: return ui.OnExitRun();
    case TypeMode::Sumo: return ui.OnExitSumo();
    case TypeMode::In_House: return ui.UiChatGirl->Show(false);
    // Home is the studio's only way out.
    case TypeMode::TakePhoto: return ui.OnExitTakePhoto();
    case TypeMode::Punching_Champion: return ui.OnExitPunchingChampion();
    case TypeMode::Kick_Champion: return ui.OnExitKickChampion();
    default: return;
    }
}

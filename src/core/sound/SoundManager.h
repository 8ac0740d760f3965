#pragma once

#include "core/base/Singleton.h"
#include "core/data/Types.h"
#include "core/sound/SoundData.h"
#include "engine/tween/Tween.h"

enum class GameSound {
    BGM,
    Footstep,
    Spin,
    Lobby,
    ClockTick,
    RewardClick,
    PhaoHoa,
    Lifting,
    Sell,
    PickBuff,
    Play,
    Balloon_Fly,
    Balloon_Pop,
    Balloon_Pump,
    PopUp,
    Boost_Speed,
    Boost_Lighning,
    Boost_Eplosion,
    Boost_Slow,
    Boost_ThienThach,
    Boost_Ice,
    PkFail,
    PkSend,
    Star,
    Gacha_Spin,
    Fx_Bubble,
    Warning,
    SlapHit,
    Coi,
    Die,
    Happy,
    Au,
    Buff,
    Healt,
    PushClick,
    GruntLoop
};

enum class OtherSound {
    SlapNormal,
    SlapMega,
    Disco,
    LevelUp,
    HitBoxing,
    Cooldown,
    Go,
    Awe,
    Grunt,
    PushFall,
    Goku,
    GetBadge,
    Piano,
    Kiss,
    Hug,
    Wall_break,
    Footstep_heavy,
    Charge_Up,
    Punching_Machine
};

enum class TypeSoundIngame { NONE, PICK_COIN, COLLECT_SPEED };

/// Plays all music and effects. Asking it to play or stop something that it cannot throws std::out_of_range.
class SoundManager final : public Singleton<SoundManager> {
    using Source = Engine::Ref<Engine::AudioSource>;

public:
    static constexpr SingletonAttribute Attribute{"SoundManager", true};

    SoundData soundData;

    /// New music replaces the old at once and fades in.
    void PlayFxSound(GameSound sound);
    /// `id` is the rank for GetBadge.
    void PlayFxSound(OtherSound sound, int id = 0);
    void PlayFxSound(LevelResult result);
    void PlayFxSound(TypeSoundIngame sound);
    void PlayFxSound(const Engine::AudioClip& clip) { PlayFxSound(clip, fxSound); }
    void PlayFxSoundOther(const Engine::AudioClip& clip) { PlayFxSound(clip, fxSoundOther); }
    static void PlayFxSound(const Engine::AudioClip& clip, Source source);
    /// Music fades out.
    void StopSound(GameSound sound);
    void StopSound(LevelResult /*result*/) { StopFxSound(); }
    void StopSound(TypeSoundIngame /*sound*/) { StopFxSound(); }

    /// Sounds also with the effects off.
    void PlaySoundButton() { PlayFxSound(soundData.AudioClickBtn, coffinSource); }
    void PlaySoundSpin() { PlayFxSound(soundData.AudioSpinWheel); }
    void PlaySoundReward() { PlayFxSound(soundData.AudioReward); }
    void PlaySoundCollectible(TypeSoundIngame sound) { PlayFxSound(sound); }
    void PlaySoundRevive() { PlayFxSound(soundData.AudioRevive); }
    void PlaySoundStartTalvor() { PlayFxSound(soundData.AudioStartTalvor); }
    void PlaySoundStartDrovan() { PlayFxSound(soundData.AudioStartDrovan); }
    void PlaySoundOverTime() { PlayFxSound(soundData.AudioOverTime); }
    void PlayClockTick(const Engine::AudioClip& clip);
    /// Ducks all else over `delay` seconds and then plays the theme, or stops it and restores the rest.
    void PlayCoffinTheme(bool isPlaying, float delay);

    /// Does not restart a running loop.
    void PlayFootStep();
    void StopFootStep();
    void PlayBalloonFly();
    void StopBalloonFly() { FadeOut(bgFly, flyFade); }
    bool IsPlayingFx() const { return fxSound->IsPlaying(); }
    bool IsPlayingOther() const { return fxSoundOther->IsPlaying(); }
    void StopFxSound() { fxSound->Stop(); }
    void StopFxSoundOther() { fxSoundOther->Stop(); }
    void StopFxGruntLoop() { fxSoundGrunt->Stop(); }

    /// The alarm of a balloon that is about to burst.
    void SettingWarning(bool isOn);
    void SetVolumeWarning(float volume) { fxSoundWarning->volume = volume; }
    void SettingFxSound(bool isOn);
    void SettingMusic(bool isOn);

private:
    void OnAwake() override;
    void PlayBGM(const SoundData::Clips& tracks);
    void PlayAny(const SoundData::Clips& clips, Source source);
    void PlayNumbered(const SoundData::Clips& clips, int index);
    void FadeOut(Source source, Engine::Tween& fade);

    std::shared_ptr<Engine::AudioMixer> audioMixer = std::make_shared<Engine::AudioMixer>();
    Source bgMusic, bgFly, fxSound, fxSoundFootStep, clockTickFast, coffinSource, fxSoundWarning, fxSoundOther,
        fxSoundGrunt;
    Engine::Tween musicFade, flyFade, ducking;
    bool isMusicOn = true;
    bool isFxOn = true;
    bool isPlayFootStep = false;
};

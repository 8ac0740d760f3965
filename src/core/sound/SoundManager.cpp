/*
 * Plays the game's music and effects through a set of audio sources created in OnAwake. The
 * PlayFxSound overloads map a sound to a clip or a list in soundData and pass it to a one-shot,
 * while music, loops and the clock tick own a source that StartClip restarts. The on/off settings
 * are remembered in isFxOn and isMusicOn, because sources started later need them. Fades are kept
 * as tweens so that a new start can end them first.
 */
#include "core/sound/SoundManager.h"

#include "core/save/PlayerDataManager.h"
#include "engine/base/Random.h"
#include "engine/base/Run.h"

using namespace Engine;

namespace {

constexpr float FadeSeconds = 1;
constexpr auto MusicGroup = "BGMVol";
constexpr auto FxGroup = "FXVol";

/// Which variant is heard must not change what the rules draw next.
struct VariantRng : Rng {};

// An empty list gives an empty clip, which PlayFxSound and StartClip both take as silence.
AudioClip AnyOf(const SoundData::Clips& clips) {
    return clips.empty() ? AudioClip() : clips[PerRun<VariantRng>().Range(0, int(clips.size()))];
}

// Sets loop on every start, so nothing carries over from the source's last use. An empty clip
// leaves the source stopped.
void StartClip(Ref<AudioSource> source, const AudioClip& clip, bool loop) {
    source->Stop();
    source->clip = clip;
    source->loop = loop;
    if (clip) source->Play();
}

// Sets the volume as well as the mute, which brings back a source that a fade had left at 0.
void Switch(Ref<AudioSource> source, bool isOn) {
    source->volume = isOn ? 1 : 0;
    source->mute = !isOn;
}

}  // namespace

void SoundManager::OnAwake() {
    auto addSource = [this](const char* group) {
        Source source = Owner().Add<AudioSource>();
        source->mixer = audioMixer;
        source->mixerGroup = group;
        return source;
    };
    bgMusic = addSource(MusicGroup);
    for (Source* source :
         {&bgFly, &fxSound, &fxSoundFootStep, &clockTickFast, &fxSoundWarning, &fxSoundOther, &fxSoundGrunt})
        *source = addSource(FxGroup);
    // Unlike the others, this source gets no mixer group, as PlayCoffinTheme turns both groups
    // down before starting it.
    coffinSource = Owner().Add<AudioSource>();

    // Has to come last, since both calls write to the sources created above.
    SettingFxSound(PlayerDataManager::GetSoundSetting());
    SettingMusic(PlayerDataManager::GetMusicSetting());
}

void SoundManager::PlayFxSound(GameSound sound) {
    using enum GameSound;
    const SoundData& data = soundData;
    switch (sound) {
    case BGM: return PlayBGM(data.AudioBgs);
    case Lobby: return PlayBGM(data.AudiosLobby);
    case Play: return PlayBGM(data.AudiosPlay);
    case Footstep: return PlayFootStep();
    case GruntLoop: return StartClip(fxSoundGrunt, data.AudioGruntLoop, true);
    case Spin: return PlayFxSound(data.AudioSpinWheel);
    case ClockTick: return PlayFxSound(data.AudioClockTick);
    case RewardClick: return PlayFxSound(data.AudioRewardClick);
    case PhaoHoa: return PlayFxSound(data.AudioPhaoHoa);
    case Lifting: return PlayFxSound(data.AudioLifting);
    case Sell: return PlayFxSound(data.AudioSell);
    case PickBuff: return PlayFxSound(data.AudioBuff);
    case Balloon_Pop: return PlayFxSound(data.AudioBalloonPop);
    case Balloon_Pump: return PlayFxSound(data.AudioPump);
    case PopUp: return PlayFxSound(data.AudioPopup);
    case PkFail: return PlayFxSound(data.AudioPkFail);
    case PkSend: return PlayFxSound(data.AudioPkSend);
    case Star: return PlayFxSound(data.AudioStar);
    case Gacha_Spin: return PlayFxSound(data.AudioGachaSpin);
    case Fx_Bubble: return PlayFxSound(data.AudioFxBubble);
    case Coi: return PlayFxSound(data.AudioCoi);
    case Buff: return PlayFxSound(data.AudioBuffBattle);
    case Healt: return PlayFxSound(data.AudioHealt);
    case PushClick: return PlayFxSound(data.AudioPushClick);
    // The numbers rely on the order of the clips in AudioBooster.
    case Boost_Slow: return PlayNumbered(data.AudioBooster, 0);
    case Boost_Speed: return PlayNumbered(data.AudioBooster, 1);
    case Boost_Lighning: return PlayNumbered(data.AudioBooster, 2);
    case Boost_ThienThach: return PlayNumbered(data.AudioBooster, 3);
    case Boost_Ice: return PlayNumbered(data.AudioBooster, 4);
    case SlapHit: return PlayAny(data.AudioSlaps, fxSound);
    case Die: return PlayAny(data.AudioPlayerDie, fxSound);
    case Happy: return PlayAny(data.AudioHappys, fxSound);
    case Au: return PlayAny(data.AudioAus, fxSound);
    default: throw std::out_of_range("GameSound " + std::to_string(int(sound)) + " cannot be played");
    }
}

void SoundManager::PlayFxSound(OtherSound sound, int id) {
    using enum OtherSound;
    const SoundData& data = soundData;
    switch (sound) {
    // Crowd reactions have a source apart from the hits, which use fxSound.
    case SlapNormal: return PlayAny(data.AudioOhs, fxSoundOther);
    case SlapMega: return PlayAny(data.AudioCheers, fxSoundOther);
    case Awe: return PlayAny(data.AudioAwes, fxSoundOther);
    case HitBoxing: return PlayAny(data.AudioPunchs, fxSound);
    case Grunt: return PlayAny(data.AudioGrunts, fxSound);
    case Footstep_heavy: return PlayAny(data.AudioFootsteps, fxSound);
    case GetBadge: return PlayNumbered(data.AudioGetBadges, id);
    case LevelUp: return PlayFxSound(data.AudioLevelUp);
    case Cooldown: return PlayFxSound(data.AudioCooldown);
    case Go: return PlayFxSound(data.AudioGo);
    case PushFall: return PlayFxSound(data.AudioPushFall);
    case Piano: return PlayFxSound(data.AudioPiano);
    case Kiss: return PlayFxSound(data.AudioKiss);
    case Hug: return PlayFxSound(data.AudioHug);
    case Wall_break: return PlayFxSound(data.AudioWallBreak);
    case Charge_Up: return PlayFxSound(data.AudioChargeUp);
    case Punching_Machine: return PlayFxSound(data.AudioPunchingMachine);
    // A sound without a case is ignored here, whereas the GameSound overload throws.
    default: return;
    }
}

void SoundManager::PlayFxSound(LevelResult result) {
    if (result == LevelResult::NotDecided) throw std::out_of_range("an undecided level has no jingle");
    PlayFxSound(result == LevelResult::Win ? soundData.AudioWin : soundData.AudioLose);
}

// The enum's values count from 1 and the list from 0, so value 1 plays the first clip, the coin.
void SoundManager::PlayFxSound(TypeSoundIngame sound) { PlayNumbered(soundData.ListAudioCollects, int(sound) - 1); }

void SoundManager::PlayFxSound(const AudioClip& clip, Source source) {
    if (clip) source->PlayOneShot(clip);
}

void SoundManager::StopSound(GameSound sound) {
    using enum GameSound;
    switch (sound) {
    case BGM:
    // Both share bgMusic, so stopping either one fades out whatever track is on.
    case Lobby: return FadeOut(bgMusic, musicFade);
    case Footstep: return StopFootStep();
    case GruntLoop: return StopFxGruntLoop();
    case Spin:
    case ClockTick:
    case RewardClick: return StopFxSound();
    default: throw std::out_of_range("GameSound " + std::to_string(int(sound)) + " cannot be stopped");
    }
}

// Each call cuts off the tick before it, so ticks do not pile up.
void SoundManager::PlayClockTick(const AudioClip& clip) { StartClip(clockTickFast, clip, false); }

void SoundManager::PlayCoffinTheme(bool isPlaying, float delay) {
    constexpr float SilentDecibels = -80;
    auto setLevel = [mixer = audioMixer](float decibels) {
        for (const char* group : {MusicGroup, FxGroup}) mixer->SetLevel(group, decibels);
    };
    // Otherwise an earlier run could go on lowering the groups after the reset below, and then
    // start the theme.
    ducking.Kill();
    if (!isPlaying) {
        setLevel(0);
        return coffinSource->Stop();
    }
    // Waits for a third of the delay and sinks over the other two thirds. A delay of 3 waits 1
    // second, fades for 2, and the theme starts at 3. Both groups follow the one value, which
    // begins at the effects group's level.
    ducking = Tweens::Float(this, audioMixer->Level(FxGroup), SilentDecibels, 2 * delay / 3, setLevel);
    ducking.SetDelay(delay / 3).SetEase(Ease::InSine).OnComplete(this, [this] {
        StartClip(coffinSource, soundData.AudioCoffinTheme, false);
    });
}

void SoundManager::PlayFootStep() {
    // The flag keeps repeated calls from restarting the loop on every step. StopFootStep has to
    // clear it, or the next walk would be silent.
    if (!std::exchange(isPlayFootStep, true)) StartClip(fxSoundFootStep, soundData.AudioFootStep, true);
}

void SoundManager::StopFootStep() {
    fxSoundFootStep->Stop();
    isPlayFootStep = false;
}

void SoundManager::PlayBalloonFly() {
    // A fade still running would pull the volume down again, so it ends before Switch restores the
    // level.
    flyFade.Kill();
    Switch(bgFly, isFxOn);
    StartClip(bgFly, soundData.AudioBalloonRacing, true);
}

// Heard only when both the warning and the effects are on. Switching it off also empties the
// source, so a later SettingFxSound that unmutes it brings nothing back.
void SoundManager::SettingWarning(bool isOn) {
    fxSoundWarning->mute = !isOn || !isFxOn;
    StartClip(fxSoundWarning, isOn ? soundData.AudioWarning : AudioClip(), true);
}

void SoundManager::SettingFxSound(bool isOn) {
    // Kept for PlayBalloonFly and SettingWarning, which set up their sources later.
    isFxOn = isOn;
    for (Source source : {fxSound, fxSoundFootStep, bgFly, fxSoundGrunt, fxSoundWarning, fxSoundOther})
        Switch(source, isOn);
}

void SoundManager::SettingMusic(bool isOn) {
    // A fade that ran on would end at the old level.
    if (musicFade.IsPlaying()) musicFade.Complete();
    isMusicOn = isOn;
    Switch(bgMusic, isOn);
}

void SoundManager::PlayBGM(const SoundData::Clips& tracks) {
    // This also ends a fade-out still under way, whose end would otherwise stop the new track.
    musicFade.Kill();
    bgMusic->volume = 0;
    StartClip(bgMusic, AnyOf(tracks), true);
    // With the music off, the track still runs at volume 0 on a muted source, so SettingMusic can
    // make it heard partway through.
    musicFade = Tweens::Volume(bgMusic, isMusicOn ? 1 : 0, FadeSeconds);
}

void SoundManager::PlayAny(const SoundData::Clips& clips, Source source) { PlayFxSound(AnyOf(clips), source); }

// An empty list is silent, but an index outside a filled one throws: with 5 clips, 4 is the last
// allowed.
void SoundManager::PlayNumbered(const SoundData::Clips& clips, int index) {
    if (!clips.empty()) PlayFxSound(clips.at(index));
}

// The source stops only once the fade is over. Whoever starts it again before then must kill this
// tween, as PlayBGM does.
void SoundManager::FadeOut(Source source, Tween& fade) {
    fade.Kill();
    fade = Tweens::Volume(source, 0, FadeSeconds).OnComplete(source, &AudioSource::Stop);
}

#pragma once

#include "engine/audio/AudioSource.h"

/// Every clip that the SoundManager plays. Of a list it takes a random one, unless stated; what is empty is silent.
struct SoundData {
    using Clip = Engine::AudioClip;
    using Clips = std::vector<Clip>;

    // Music and loops
    Clips AudioBgs, AudiosLobby, AudiosPlay;
    Clip AudioFootStep, AudioGruntLoop, AudioBalloonRacing, AudioWarning, AudioCoffinTheme;

    // The interface and rewards
    Clip AudioClickBtn, AudioPopup, AudioSpinWheel, AudioClockTick, AudioRewardClick, AudioReward;
    Clip AudioPhaoHoa;  ///< Fireworks.
    Clip AudioLevelUp, AudioStar, AudioGachaSpin, AudioFxBubble, AudioWin, AudioLose;
    Clips ListAudioCollects;  ///< A coin, then speed.
    Clips AudioGetBadges;     ///< By rank.

    // Fights and races
    Clips AudioSlaps, AudioPunchs, AudioGrunts, AudioAus, AudioHappys, AudioPlayerDie, AudioFootsteps;
    Clips AudioOhs, AudioCheers, AudioAwes;  ///< The crowd.
    Clip AudioCoi;                           ///< A whistle.
    Clip AudioCooldown, AudioGo, AudioBuffBattle, AudioHealt, AudioPushClick, AudioPushFall;
    Clip AudioWallBreak, AudioChargeUp, AudioPunchingMachine;
    Clip AudioRevive, AudioStartTalvor, AudioStartDrovan, AudioOverTime;

    // Lifting and balloons
    Clip AudioLifting, AudioSell, AudioBuff, AudioPump, AudioBalloonPop, AudioPkFail, AudioPkSend;
    Clips AudioBooster;  ///< Slow, speed, lightning, meteorite, ice.

    // The date
    Clip AudioPiano, AudioKiss, AudioHug;
};

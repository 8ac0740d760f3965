/*
 * Fills a SoundData with the game's audio clips, loaded by name. Two tables pair a pointer to a
 * member of SoundData with clip names, one for members that hold a single clip and one for members
 * that hold several. FillSoundData walks both and reaches each member through its pointer, so a
 * new sound needs a member and a row in the table of its kind, but no new code.
 */
#include "content/audio/Sounds.h"

#include "core/sound/SoundData.h"

using Engine::AudioClip;

namespace Content {

namespace {

using Single = SoundData::Clip SoundData::*;
using List = SoundData::Clips SoundData::*;

// A member that holds several clips does not compile in this table. The fill assigns, so a member
// listed twice would keep the clip of its later row.
constexpr std::pair<Single, const char*> Singles[] = {
    {&SoundData::AudioFootStep, "footsteps"},
    {&SoundData::AudioGruntLoop, "strain"},
    {&SoundData::AudioBalloonRacing, "wind"},
    {&SoundData::AudioWarning, "warning"},
    {&SoundData::AudioCoffinTheme, "procession"},

    {&SoundData::AudioClickBtn, "click"},
    {&SoundData::AudioPopup, "popup"},
    {&SoundData::AudioSpinWheel, "wheel"},
    {&SoundData::AudioClockTick, "tick"},
    {&SoundData::AudioRewardClick, "claim"},
    {&SoundData::AudioReward, "reward"},
    {&SoundData::AudioPhaoHoa, "fireworks"},
    {&SoundData::AudioLevelUp, "level-up"},
    {&SoundData::AudioStar, "star"},
    {&SoundData::AudioGachaSpin, "gacha"},
    {&SoundData::AudioFxBubble, "bubble"},
    {&SoundData::AudioWin, "win"},
    {&SoundData::AudioLose, "lose"},

    {&SoundData::AudioCoi, "whistle"},
    {&SoundData::AudioCooldown, "countdown"},
    {&SoundData::AudioGo, "go"},
    {&SoundData::AudioBuffBattle, "power-up"},
    {&SoundData::AudioHealt, "heal"},
    {&SoundData::AudioPushClick, "shove"},
    {&SoundData::AudioPushFall, "tumble"},
    {&SoundData::AudioWallBreak, "wall-break"},
    {&SoundData::AudioChargeUp, "charge"},
    {&SoundData::AudioPunchingMachine, "score-counter"},
    {&SoundData::AudioRevive, "revive"},
    {&SoundData::AudioStartTalvor, "start-bright"},
    {&SoundData::AudioStartDrovan, "start-dark"},
    {&SoundData::AudioOverTime, "time-up"},

    {&SoundData::AudioLifting, "lift"},
    {&SoundData::AudioSell, "sell"},
    {&SoundData::AudioBuff, "buff"},
    {&SoundData::AudioPump, "pump"},
    {&SoundData::AudioBalloonPop, "pop"},
    {&SoundData::AudioPkFail, "declined"},
    {&SoundData::AudioPkSend, "challenge"},

    {&SoundData::AudioPiano, "piano"},
    {&SoundData::AudioKiss, "kiss"},
    {&SoundData::AudioHug, "hug"},
};

// Names are appended as written, so the order in a row is the order in the member: if AudioSlaps
// starts empty, slap-1 lands at index 0 and slap-3 at index 2. A clip name may serve several
// members, as music-contest does. The vectors keep this table from being constexpr like the one
// above.
const std::pair<List, std::vector<const char*>> Lists[] = {
    {&SoundData::AudiosLobby, {"music-town", "music-beach"}},
    {&SoundData::AudiosPlay, {"music-contest"}},
    {&SoundData::AudioBgs, {"music-contest"}},
    {&SoundData::ListAudioCollects, {"coin", "collect-speed"}},
    {&SoundData::AudioGetBadges, {"badge-1", "badge-2", "badge-3", "badge-4"}},
    {&SoundData::AudioSlaps, {"slap-1", "slap-2", "slap-3"}},
    {&SoundData::AudioPunchs, {"punch-1", "punch-2", "punch-3"}},
    {&SoundData::AudioGrunts, {"grunt-1", "grunt-2", "grunt-3"}},
    {&SoundData::AudioAus, {"ouch-1", "ouch-2", "ouch-3"}},
    {&SoundData::AudioHappys, {"hooray-1", "hooray-2"}},
    {&SoundData::AudioPlayerDie, {"wail-1", "wail-2"}},
    {&SoundData::AudioFootsteps, {"stomp-1", "stomp-2"}},
    {&SoundData::AudioOhs, {"crowd-oh-1", "crowd-oh-2"}},
    {&SoundData::AudioCheers, {"crowd-cheer-1", "crowd-cheer-2"}},
    {&SoundData::AudioAwes, {"crowd-awe-1", "crowd-awe-2"}},
    {&SoundData::AudioBooster, {"boost-slow", "boost-speed", "boost-lightning", "boost-meteorite", "boost-ice"}},
};

}  // namespace

void FillSoundData(SoundData& data) {
    for (const auto& [field, name] : Singles) data.*field = AudioClip::Load(name);
    // These append where the loop above replaces, so fill a given SoundData once: a second call
    // would leave AudioSlaps with six clips instead of three.
    for (const auto& [field, names] : Lists)
        for (const char* name : names) (data.*field).push_back(AudioClip::Load(name));
}

}  // namespace Content

#pragma once

#include "core/data/Types.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

/// Which modes the player's level has opened, and what their signs say.
class CheckUnlock final : public Engine::Component {
public:
    /// Counted from 1, as the player sees them.
    int LevelUnlockBoxing = 1, LevelUnlockSlap = 1, LevelUnlockSumo = 1, LevelUnlockRunning = 1,
        LevelUnlockBalloonRace = 1, LevelUnlockPunchingChampion = 1, LevelUnlockKickChampion = 1;
    bool IsUnlockBoxing = false, IsUnlockSlap = false, IsUnlockSumo = false, IsUnlockRunning = false,
         IsUnlockBalloonRace = false, IsUnlockPunchingChampion = false, IsUnlockKickChampion = false;
    /// Each may be absent.
    Engine::Ref<Engine::Label> txtBoxing, txtSlap, txtSumo, txtRunning, txtBalloonRace, txtPunchingChampion,
        txtKickChampion;

    /// For both, `level` counts from 0.
    void CheckLevelUnlock(int level);
    /// The mode that opens at exactly this level, or Lobby.
    TypeMode ModeUnlockedAt(int level) const;
};

#pragma once

#include "core/ui/UICanvas.h"
#include "openmap/balloon/BalloonRules.h"

namespace Engine {
class Image;
}

/// The lose screen of the balloon match: back to the hub or, for a video, another go with a random pump buff.
class UiLose final : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnNoTks, btnRevive;
    Engine::Ref<Engine::Image> iconRevive;
    TypeShowBuff typeShowBuff = TypeShowBuff::X2_Balloon;  ///< On offer.

    /// Gives the buff that came with a revive from the race, once the new match is set up.
    static void ReiveRacingBuff(TypeShowBuff typeBuff);

private:
    void Start() override;
    void OnEnable() override;
    void OnClickBtnRetry();
    void OnClickBtnRevive();
    void OnRevived();
    void ResumePumping();
    void RaceAgain();
};

#pragma once

#include "core/data/Types.h"
#include "engine/tween/Tween.h"
#include "modes/result/UiGymResult.h"

/// The end of any won match: pays its gems, or three times as many for a video.
class UiGymWin final : public UiGymResult {
public:
    Engine::Ref<Engine::Button> btnVideoReward;
    Engine::Ref<Engine::Label> txtContent, txtReward, txtRewardVideo, txtScore;
    Engine::ObjectRef objLight;
    Engine::ObjectRef objFxGems, objIconGems;  ///< A new best's bonus, and where it flies to.
    Engine::Color colorHighScoreNew;
    int coinClaim = 0;  ///< The gems that it has yet to pay.

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init(TypeMode mode);
    void CreateHuman(TypeMode mode);
    void OnWinGameHighScore(TypeMode mode);
    Engine::Routine FlyGems();
    void GemFx();
    void Claim(int multiplier, const char* interstitial);

    Engine::Tween bonusCount;
};

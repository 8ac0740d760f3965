#pragma once

#include "openmap/BalloonRacingController.h"
#include "openmap/lifting/Human.h"

/// A computer's lifter, who changes his pace now and then, or, with a PumpBalloon beside it, a computer's pumper.
class AiPlayer final : public Human {
public:
    std::vector<int> listItems;  ///< The weights that he may hold.
    bool isCreateSkin = false;   ///< He may have a pet and wings.
    float timePump = 1;
    ::PosRacing PosRacing;  ///< Where he walks while `isMoveRacing`.

    void Init() override;
    void UpdateLifting();
    void UpdatePump();
    void SetPumpBattle(float timePumpNew) { _timeAutoClick = _timeAutoClickSetting = timePump = timePumpNew; }

private:
    void Update() override;
    void InitLifter();
    void ChangePace();

    float timeChangSpeedLifting = 0;
    float timeSettingLifting = 1;
    float scaleAiStart = 1;
    bool isShrinking = false;
};

#pragma once

#include "core/data/RewardData.h"
#include "core/ui/UICanvas.h"

/// The roulette: for gems or a video, a light runs round a ring of prizes and stops on the one drawn.
/// The prize is saved with its price and waits, also over a restart, until it is claimed.
class UiLuckyGacha final : public UICanvas {
public:
    static constexpr int GEM_GACHA = 300;
    /// The light goes on by this many cells more than it needs to, so their number must divide it.
    static constexpr int ExtraSteps = 48;

    /// A prize in its frame.
    struct Cell {
        Engine::Ref<Engine::Image> frame;
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Label> amount;
        Engine::ObjectRef light;
    };

    std::shared_ptr<const ::DataLuckyGacha> DataLuckyGacha;
    std::vector<Cell> cells;  ///< One for each row of the table.
    Cell result;
    std::array<Engine::Sprite, 2> bgs;  ///< Frames: plain, then VIP.
    Engine::Sprite iconCoin;
    Engine::Ref<Engine::Button> btnClaim, btnStart, btnBack, btnAdsSpin;
    Engine::ObjectRef objShowReward;
    Engine::ObjectRef objNotRuby;

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void Init();
    void Draw(const Cell& cell, const ItemLuckyGacha& row) const;
    /// Null when nothing waits to be claimed.
    const ItemLuckyGacha* Pending() const;
    void ResetButtonGacha();
    void OnStartGacha();
    void OnClickAdsSpin();
    void SetLightGoing(int id);
    void StepLight();
    void ShowReward();
    void OnClickClaim();
    void OnBack();

    int index = 0;  ///< The cell that is lit.
    int indexSlow = 0;
    int stepSlow = 0;
    int stepTotal = 0;
    float timeNextStep = 0;
    bool isOnGacha = false;
};

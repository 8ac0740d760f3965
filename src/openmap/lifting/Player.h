#pragma once

#include "engine/tween/Tween.h"
#include "openmap/lifting/Human.h"

struct DataMuscleSetting;
struct UpgradeItem;
class UiMuscleUp;
enum class TypePopup;

/// The player's lifter: taps make muscle, muscle makes him grow, and it sells for money. With `isGymer` off, a tap
/// works his pump instead.
class Player final : public Human {
public:
    static constexpr int NoStage = -1;

    // Lifting and trading (Player.cpp).
    std::shared_ptr<const DataMuscleSetting> muscleUp;
    Engine::TemplateOf<::UiMuscleUp> UiMuscleUp;
    int indexMuscleTarget = NoStage;
    bool isOutGym = false;     ///< He is on his way out of the zone.
    float value_x_muscle = 1;  ///< Multiplies the muscle of a lift.
    float value_O3 = 1;

    void Init() override;
    void ScaleLifting() override;
    void SetSpeedPump() override {}
    void SetModel(int index) override;
    void OnClickWeightLifting(bool isAutoClick);
    void UpdateLifting();
    void UpdatePump();

    void OnClickSellMuscle();
    /// Pays five times over, despite its name.
    void OnClickSellMuscleX3();
    bool HasMuscle() const { return !_muscle.empty() && _muscle != "0"; }
    /// The caller has checked that he can.
    void Pay(const std::string& price);
    void OnClickBuy();
    void OnClickBuyVideo();
    void SetActiveItem(bool isActive);
    /// The equipped skin, if there is one; true if so.
    bool WearEquippedSkin();
    void SaveData();
    /// What an upgrade's saved level gives; 1 before the first.
    static float UpgradeValue(const UpgradeItem& upgrade, const char* key);

    // The height gauge, the camera and the label (PlayerView.cpp).
    std::vector<Engine::ObjectRef> objFts;           ///< For each model, a marker whose height gives the score.
    std::vector<Engine::ObjectRef> pointHighScores;  ///< For each model, the top of its head.
    Engine::ObjectRef objFt;
    Engine::ObjectRef mainCamera;  ///< Where the camera belongs at his present size.
    Engine::ObjectRef cameraMove;  ///< The camera, which makes for that place.
    float timer = 0;               ///< How long it waits after a lift, so that he is seen to grow.

    /// In feet.
    float GetHighScore() const;
    static std::string FormatFt(float ft);
    static std::string RecordText(float ft);
    void SetFollowCamera();
    void SettingCamLifting();
    void PulseTapToGrow();
    void TapGrow(bool isZoomIn);

    // Buffs of half a minute; starting one that runs begins it anew (PlayerBuffs.cpp).
    bool isAutoClick = false;

    void StartAutoClick() { RestartRoutine(IAutoClick, AutoClick()); }
    void StartDoubleHand() { RestartRoutine(IDoubleHand, DoubleHand()); }
    /// Doubles the gain, despite its name.
    void StartAutoX3Click() { RestartRoutine(IX2Click, X2Click()); }
    void StartAdd5Lvl(bool isBuff5LvlSpeed) { StartRoutine(Add5Lvl(isBuff5LvlSpeed)); }

private:
    void OnDisable() override;
    void SetClick(bool isClickAuto);
    std::string Gain() const;
    void Scale();
    /// True while a tap is cooling down.
    bool CoolDown();
    bool Sell(const char* multiple);
    void TakeNextWeight(bool isFree);
    void RestoreLook();

    void ShowMuscle();
    void FloatGain();
    void InitHighScore();
    void SetHighScore();
    void SetUiHighScore(float high);
    void ResetHighScore();
    void UpdateGauge();
    void HoldCamera();
    void UpdateCamera();

    Engine::Routine AutoClick();
    Engine::Routine DoubleHand();
    Engine::Routine X2Click();
    Engine::Routine Add5Lvl(bool isBuff5LvlSpeed);
    void LendWeight(int row);
    void EndOffer(TypePopup offer, bool& isIconUp);
    void ReloadItemHandLeft();

    bool isClick = false;
    bool isSell = false;
    float timeSell = 0;
    float _numberFt = 0;  ///< The record.
    float tmpFt = 0;      ///< The height on show.
    float timeCameraMove = 0;
    std::vector<Engine::Ref<::UiMuscleUp>> uiMuscleUps;
    std::size_t indexUi = 0;
    Engine::Tween tweenerFt, tween;
    Engine::RoutineHandle IDoubleHand, IAutoClick, IX2Click;
};

#pragma once

#include "core/ui/UICanvas.h"

namespace Engine {
class Button;
class Image;
class Label;
class Layout;
}  // namespace Engine

class ButtonTapTap;
enum class TypeItem;
enum class TypeMap;

/// The one HUD of every place that is walked or trained in. It carries the controls of them all, and each place
/// shows its own.
class UiMainLobby final : public UICanvas {
public:
    using ButtonRef = Engine::Ref<Engine::Button>;
    using LabelRef = Engine::Ref<Engine::Label>;

    // The hubs, and the way into other places (UiMainLobby.cpp).
    Engine::ObjectRef objUiLeft, objUiRight;  ///< The hub's two panels of buttons.
    Engine::ObjectRef adHolder;
    ButtonRef btnShop, btnGacha, btnBuilding, btnSelectMap, btnProgress, btnLuckySpin, btnLifting;
    ButtonRef btnSetting;  ///< Optional.
    ButtonRef btnStart;
    ButtonRef btnPush;  ///< Pumps the balloon.
    bool isPush = false;
    std::vector<Engine::Ref<Engine::Image>> listImgKeys;

    void Show(bool isShown) override;
    void ActiveMainLobby() { Show(true); }
    /// The two panels, and the ad holder unless ads have been removed.
    void ShowHubPanels(bool isShown);
    void OnOpenShop();
    void OnOpenGacha();
    void OnOpenProgress();
    void OnSelectMap();
    void OnClickBuilding();
    void OnClickStudio();
    void OnClickStory();
    void OnClickBtnSpin();
    void OnClickShopSkin();
    void OnClickLifting();
    void OnClickBtnPlay();
    void OnClickStart();
    void ShowAniHide() { Show(false); }
    void SetLayoutKey();
    /// The lobby dresses nobody.
    static int GetIdSkin() { return -1; }
    static int GetIdHat() { return -1; }

    // At a gym machine (LobbyGym.cpp).
    ButtonRef btnGym;  ///< The big tap button, also of the matches.
    Engine::Ref<::ButtonTapTap> ButtonTapTap;
    ButtonRef btnBack;
    ButtonRef BtnChangeDumbbel;
    ButtonRef btnGymUpgrade;
    LabelRef txtCoin, txtLvl;             ///< On btnGymUpgrade.
    Engine::ObjectRef objLeft, objRight;  ///< The machine's two groups of buttons.

    void OnClickGym();
    void OnClickButtonBack();
    void OnClickBtnChangeDumbbel();
    void UpgradeUiGymUpgrade();

    // Rewards for a video (LobbyOffers.cpp).
    ButtonRef btnAddCoin, btnAddExp, btnAddGem, btnAutoClick, btnDoubleHand, btnGift;
    LabelRef txtRewardCoin, txtRewardExp;
    Engine::ObjectRef objAdsAutoClick;  ///< The video badge, which the free first use goes without.

    void OnClickAddCoin();
    void OnClickAddExp();
    void OnClickGem();
    void OnClickAutoClick();
    void OnClickBtnGift();
    void ResetRewardBtnAds();
    /// Whether the gift is ready; a yes starts the next wait.
    bool IsShowGift();

    // The open map and its lifting zone (LobbyOpenMap.cpp).
    Engine::ObjectRef objOpenMap;              ///< Holds all that follows.
    Engine::ObjectRef objWalking, objLifting;  ///< The controls outside the zone, and inside it.
    ButtonRef btnHome, btnBattle, btnShopGacha, btnGems, btnRole;
    ButtonRef btnBuy, btnBuyVideo, btnUpgrade, btnSellX3;  ///< The parent of each is its row.
    Engine::ObjectRef objGate, objTxt, tutHandToPlay;
    std::vector<Engine::ObjectRef> objTut;  ///< What the lifting tutorial holds back.
    Engine::Ref<Engine::Layout> horizontalLayout;
    Engine::ObjectRef posSpawn;  ///< The gains float round it.
    LabelRef txtMoney, txtNumberMuscle, txtGetMoney;
    LabelRef txtHighScore, txtHighScoreRecord, txtHighScoreRecord1;
    Engine::Ref<Engine::Image> imgHighScore, imgHighScoreRecord;

    /// Swaps the hub's controls for those of the park and the plaza, and back.
    void EnterOpenMap();
    void LeaveOpenMap();
    void HideLiftingControls();
    void ShowMoney(TypeItem changed);
    void OnClickPlaza();
    void OnClickTab();
    void OnClickLeaveZone();
    void OnClickBattle();
    void OnClickPlayLobby();
    void OnClickHome();
    void OnClickShopGacha();
    void OnShopGachaClosed();
    void ChangeUiZone(TypeMap typeMap);
    void ActiveUiMapTycoon(bool isValue);
    /// Shows as much of the lifting controls as its tutorial has reached.
    void CheckTut();
    void ShowTutSell(bool isShow);
    void ShowTutBuy();
    void ShowTutUpgrade();
    void ShowTutOut();
    void TutHandToPlay();
    void SetHighScoreTarget();

    // The weights and offers of the lifting zone (LobbyLifting.cpp).
    Engine::Ref<Engine::Image> iconItemUse, iconItemBuy, iconItemQueue;  ///< The parent of each is its box.
    LabelRef txtNameItemUse, txtNumberMuscleUpUse, txtNameItemBuy, txtNumberMuscleUp, txtNumberCoinBuy;
    std::array<Engine::Sprite, 2> iconBuy;   ///< The buy button when he can pay, then when he cannot.
    std::array<Engine::Color, 2> materials;  ///< The same for its price.
    Engine::ObjectRef objIconNotify;

    void UpdateUi();
    /// For one whose best weight is row `index`.
    void SetShowItem(int index);
    void ShowWeightInUse(int row);
    void SetBgBuy();
    void SetNotifyUpgrade();
    void OnClickBuy();
    void OnClickBuyVideo();
    void OnClickSellX5();
    void OnClickDoubleHand();
    void OnClickAutoLift();
    void OnClickUpgrade();

private:
    void Start() override;
    void LeaveHubFor(UICanvas& screen);
    /// Clears away the hub's HUD, hints and guides, for a scene that has no use for them.
    void LeaveHubForScene();
    void OnRewardGift();

    bool hadBattleButton = false;
    bool isTutPlay = false;
};

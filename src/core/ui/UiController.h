#pragma once

#include "core/data/Types.h"
#include "engine/render/Texture.h"

namespace Engine {
class Canvas;
class Image;
class Joystick;
class ParticleSystem;
}  // namespace Engine

class AiMove;
class NpcGacha;
struct ItemGacha;
struct RewardEndGame;
enum class TypeDialogReward;

/// Knows every screen of the master scene, opens them, and arranges the HUD for whatever the player does.
/// It only names the screens' classes: include the header of the one that you use.
class UiController final : public Engine::Component {
    template <class T> using Ref = Engine::Ref<T>;
    using ObjectRef = Engine::ObjectRef;

public:
    // The hub and the gym
    Ref<class UiMainLobby> UiMainLobby;
    Ref<class UiTop> UiTop;
    Ref<class UiInfoHuman> UiInfoHuman;
    Ref<class UiItemUpgrade> UiItemUpgrade;
    Ref<class UiComeback> UiComeback;
    Ref<class UiClaim> UiClaim;
    Ref<class UISetting> UiSetting;
    ObjectRef UiAddCoin, UiAddGem, UiAddExp;  ///< The lobby's reward buttons.
    std::vector<Ref<class UiBubbleReward>> uiBubbleRewards;
    std::vector<Ref<class UiCooldown>> uiCooldowns;
    ObjectRef objBubbleReward;

    // Matches
    Ref<class UiStart> UiStart;
    Ref<class UiCooldownBattle> UiCooldownBattle;
    Ref<class UiSearchOpponent> UiSearchOpponent;
    Ref<class UiStateSlap> UiStateSlap;
    Ref<class UiBadge> UiBadge;
    Ref<class UiPvp> UiPvp;
    Ref<class UiBooster> UiBooster;
    Ref<class UITrySkin> UiTrySkin;
    Ref<class UiRace> UiRace;
    Ref<class BxhEndGame> bxhEndGame;
    Ref<class UiMatchHighScore> UiMatchHighScore;
    Ref<class UiBarSpeed> UiBarSpeed;
    Ref<class UiChooseRole> UiChooseRole;

    // Results
    Ref<class UiGymWin> UiGymWin;
    Ref<class UiGymLose> UiGymLose;
    Ref<class UiWin> UiWin;
    Ref<class UiLose> UiLose;
    Ref<class PopupRewardEndGame> PopupRewardEndGame;
    Ref<class PopupChestKey> PopupChestKey;

    // Side scenes
    Ref<class UiPose> UiTakePhoto;
    ObjectRef UiCircleHold;
    Ref<class UiChatGirl> UiChatGirl;
    ObjectRef ObjUiChatGirl;

    // Quests, shops and maps
    Ref<class UiQuest> UiQuest;
    Ref<class ShopCharacter> ShopCharacter;
    Ref<class ShopGachaCharacter> shopGachaCharacter;
    Ref<class UiGacha> Uigacha;
    Ref<class UiGachapon> uiGachapon;
    Ref<class UiLuckyGacha> UiLuckyGacha;
    Ref<class LuckyWheel> LuckyWheel;
    Ref<class UiSelectMap> UiSelectMap;
    Ref<class UiPopupNotifyUnlock> UiPopupNotifyUnlock;
    Ref<class UIProgressCharacter> UiProgressCharacter;
    ObjectRef bxhGlobal;

    // The open map and the balloon match
    Ref<class UiUpgrade> UiUpgrade;
    Ref<class UiRacing> UiRacing;
    Ref<class UiBattleTime> UiBattleTime;
    Ref<class UiShowBuff> UiShowBuff;
    Ref<class UiMatching> uiMatching;
    ObjectRef fakeMatching;
    Ref<class PopupInfoPk> popupInfoPk;
    Ref<class NotifyStatusPk> notifyStatusPk;
    Ref<class UiNotifyPk> uiNotifyPk;
    Ref<class Tutorial> tutorial;
    Ref<class PopupBuff> popX2Luck;
    ObjectRef PopupBuff;               ///< Holds the offers.
    std::vector<ObjectRef> BuffClick;  ///< The offers.
    std::vector<ObjectRef> booster;
    ObjectRef objAds;
    Ref<Engine::Image> imgAccept;
    std::array<Engine::Sprite, 2> spriteAccepts;  ///< Free, then for a video.

    // Shared pieces
    ObjectRef Loading;
    ObjectRef UiShowAds;
    ObjectRef audioAdAnchor;
    ObjectRef objImage;
    std::vector<Ref<Engine::ParticleSystem>> fxPhao;
    Ref<Engine::Canvas> joystick;  ///< The canvas that `stick` lies on.
    Ref<Engine::Joystick> stick;

    bool isNoAds = false;  ///< Ads have been removed.
    bool isTutUpgrade = false;

    void Init();

    /// Hiding it also lets go of it.
    void ShowJoystick(bool isShow);
    void ReleaseJoystick();
    /// The sorting order of the joystick.
    void SetLayer(int sortLayer);
    /// Lets `text` rise from the gem counter.
    void ShowGemGain(const std::string& text);
    void OpenFxPhao();

    void OpenLoading(bool isLoading) { Loading->SetActive(isLoading); }
    /// Shows the loading overlay for so many game seconds, then runs `action`.
    void OpenLoadingTime(float time, Engine::Callback<> action = {});
    void OpenUiWin(int gold);
    void OpenUiLose();
    void OpenShopCharacter();
    /// Does nothing while another reward is on show.
    void OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type);
    void OpenPopupChestKey(const RewardEndGame& reward);
    void OpenLuckyWheel();
    void OpenUiUpgrade(bool isShow);
    void OpenUiRacing(bool isShow);
    void OpenUiBattleTime(float time, bool isBattle);
    /// One of the `BuffClick` offers; a negative index shows none.
    void OpenPopUp(bool isShow, int index);
    void OpenPopupLuck(bool isShow, bool isPet, const std::string& content);
    void UnPopup() { OpenPopUp(false, -1); }
    void OpenBooster(int index);
    void OpenFakeMatching(bool isShow) { fakeMatching->SetActive(isShow); }
    void OpenBxhEndGame(bool isShow);
    void OpenBxhGlobal(bool isShow) { bxhGlobal->SetActive(isShow); }
    void ShowCooldown(int index);
    void UnCooldown();
    void ShowBubble(int index);
    void UnBubble();
    void OpenUiShowBuff(bool isShow);
    void OpenShowAds();
    void ShowUiGacha(bool isShow, Ref<NpcGacha> npcGacha);
    void OpenGacha(TypeEquipment typeEquipment, bool isVideo, const ItemGacha& item);
    void ShowNotifyPk(const std::string& content);
    /// A challenge, unless a gacha screen is open.
    void OpenShowUiPk(const std::string& player, const std::string& cp, Ref<AiMove> ai);
    void TutGrow();
    void TutSell();
    void TutPump();

    // The player's game actions call these as they begin and end.
    void OnEnterLobby();
    void OnExitLobby();
    void OnEnterGym();
    void OnExitGym();
    void OnEnterBoxing();  ///< Also for slapping.
    void OnExitBoxing();
    void OnEnterRun();
    void OnExitRun();
    void OnEnterSumo();
    void OnExitSumo();
    void OnEnterMatching();
    void OnExitMatching() { ShowJoystick(false); }
    void OnEnterPump();
    void OnExitBalloon();
    void OnEnterTakePhoto();
    void OnExitTakePhoto();
    void OnEnterKickChampion();
    void OnExitKickChampion();
    void OnEnterPunchingChampion() { OnEnterKickChampion(); }
    void OnExitPunchingChampion() { OnExitKickChampion(); }

private:
    Engine::Routine LoadingTime(float time, Engine::Callback<> action);
    /// Clears away what belongs to walking about the hub.
    void HideHubHud();
    void ShowSidePanels(bool isShow);
    void ShowGymButtons(bool isShow);
    void ShowTutorialHand(int hand);

    Engine::RoutineHandle delayedTrySkin;
};

#pragma once

#include "core/data/RewardData.h"
#include "core/ui/UICanvas.h"

class PopupChestKey;

class ItemChest final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnChest;  ///< The closed chest.
    Engine::Ref<Engine::Image> imgIconReward;
    Engine::ObjectRef objRewardCoin;
    Engine::Ref<Engine::Label> txtAmountCoin;

    void Init(Engine::Ref<PopupChestKey> popup);

private:
    void Start() override { btnChest->onClick.Add(this, &ItemChest::OnClickBtnChest); }
    void OnClickBtnChest();
    void RevealCoins();
    void RevealPrize();

    Engine::Ref<PopupChestKey> popupChestKey;
};

/// Chests to open with keys. They hold a few coins, but for the first one opened after a video, which holds the prize.
class PopupChestKey final : public UICanvas {
public:
    std::vector<Engine::ObjectRef> listObjKeys;
    std::vector<Engine::Ref<ItemChest>> listChest;
    Engine::Ref<Engine::Image> imgIconReward;
    Engine::Ref<Engine::Button> btnVideo, btnClose, btnDone;

    RewardEndGame reward;
    int NumberWatchVideo = 0;  ///< In this opening.
    bool IsOpenPrize = false;

    void Init(const RewardEndGame& prize);
    void Show(bool isShown) override;
    void SetLayoutKey();

private:
    void Start() override;
    void OnClickBtnVideo();
    void OnRewardedVideo();
    void OnClickBtnClose();
    void OnClickBtnDone();
};

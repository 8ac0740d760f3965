#pragma once

#include "core/data/RewardData.h"
#include "core/ui/UICanvas.h"

/// Shows an item: one that the wheel has just given, or the reward track's, which a video earns.
class PopupRewardEndGame final : public UICanvas {
public:
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Button> btnVideo, btnClose, btnClaim;
    Engine::Ref<Engine::Label> txtCoinReplace;
    Engine::ObjectRef objParentRewards;

    void Init(const RewardEndGame& reward, TypeDialogReward type);
    /// Reveals the item, once the popup has appeared.
    void ActiveReward();

private:
    void Start() override;
    void OnClickBtnVideo();
    void OnRewardedVideo();
    void OnClickBtnClose();
    static void SetupNextReward();

    RewardEndGame _reward;
};

#pragma once

#include "core/ui/UICanvas.h"

/// Before a fight, offers a stronger body for this one match, with twice the attack and health, for a video.
/// After three refusals it asks only every other time.
class UITrySkin final : public UICanvas {
public:
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Button> btnConfirm, btnNoThanks;
    std::vector<Engine::Sprite> skinIcons;
    std::vector<int> indexCharTrySkin;  ///< The growth stage of each offer.
    bool isTrySkin = false;             ///< Until the game returns to a hub.

    /// Ask once a match: a no may use up the skip that a refusal earned.
    bool isShouldShow();
    int LentStage() const { return indexCharTrySkin.at(indexSkin); }

private:
    void Start() override;
    void OnEnable() override;
    void NoThanks();
    void TrySkin();
    void Lend();
    void JoinGame();

    int indexSkin = 0;
};

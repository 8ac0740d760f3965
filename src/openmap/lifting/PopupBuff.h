#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// In the order of the screen hub's panels.
enum class TypePopup { popup_double_hand, popup_auto_click, popup_x3_click, popup_x2_luck, popup_gems };

/// A timed offer of the park: a video takes it, and an interstitial follows a refusal.
class PopupBuff final : public Engine::Component {
public:
    TypePopup typePopup = TypePopup::popup_double_hand;
    Engine::Ref<Engine::Button> btnAccept, btnNoTks;
    Engine::Ref<Engine::Label> txtX2Luck;
    bool isPet = true;  ///< What the doubled luck draws.
    float percentLegendX2 = 0;

    void SetContentPopup(bool drawsPet, const std::string& content);
    void OnClickAccept();
    void OnClickNoTks();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The tutorial's double hand.
    bool IsFree() const;
    void SetReward();
    void AcceptX2Luck();
};

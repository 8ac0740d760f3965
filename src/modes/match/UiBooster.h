#pragma once

#include "core/data/Types.h"
#include "core/ui/UICanvas.h"

#include <optional>

/// The boosters that a video buys during a match. Each mode shows its own group.
class UiBooster final : public UICanvas {
public:
    using ButtonRef = Engine::Ref<Engine::Button>;

    Engine::Ref<Engine::Image> bg;
    Engine::ObjectRef objSlap, objBoxing, objPush, objRunning, objBoxingGame;
    ButtonRef btnFireSlap, btnShieldSlap, btnHealtSlap;
    ButtonRef btnComboBoxing, btnAtkDown, btnHealtBoxing;
    ButtonRef btnPush;
    ButtonRef btnX2SpeedRun, btnAutoClickRun;
    ButtonRef btnAutoClickBoxingGame, btnX2SpeedTrain, btnAddTime;
    Engine::ObjectRef objAdsBoxing;  ///< The combo's video badge, which the free first one goes without.
    Engine::ObjectRef objTutHandBoxing;

    /// Hides every group.
    void ActiveBuff();
    void ShowBuffSlap(bool isShow);
    /// Those not yet taken in this match; in the first match ever, only the free combo.
    void ShowBuffBoxing();
    void ShowBuffRunning();
    void ShowBuffChampion();
    /// Only once a match.
    void ShowBuffSumo();

    void OnClickNoThanks();
    /// Lets the runners or the balloonists go.
    void ActionStart();

private:
    struct Offer;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowGroup(Engine::ObjectRef group, std::initializer_list<ButtonRef> buttons = {});
    void Request(const Offer& offer);
    void Grant(const Offer& offer);

    std::optional<TypeMode> mode;
    std::vector<ButtonRef> taken;  ///< Since it opened.
    bool isSumo = false;
};

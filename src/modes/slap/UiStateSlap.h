#pragma once

#include "core/ui/UICanvas.h"

struct InfoLevel;

/// The slap league: the four opponents of the player's rank, and the next of them beside him.
class UiStateSlap final : public UICanvas {
public:
    struct Slot {
        Engine::ObjectRef bgOff, bgOn, bgTick;  ///< Not yet reached, next, and beaten.
        Engine::Ref<Engine::Image> icon;
    };
    struct Fighter {
        Engine::Ref<Engine::Image> imgIcon;
        Engine::Ref<Engine::Label> txtName, txtHealth, txtPower;
    };

    std::array<Slot, 4> slots;
    Fighter you, opponent;
    Engine::Ref<Engine::Image> imgBar, imgBadge;
    Engine::Ref<Engine::Button> btnClose, btnBattle, btnBackHome;
    Engine::ObjectRef objLight;  ///< Behind the highest badges.
    Engine::ObjectRef objLevelState, objMaxLevel;
    Engine::ObjectRef objTutHand;
    int REWARD = 0;  ///< The gems for beating the opponent last shown.

    /// The host's greeting: opens the league, or first offers a badge that is due.
    void Visit();
    void SetRank(int id, const Engine::Sprite& icon);
    void SetMaxState();
    void OnBackPressed() override;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { objTutHand->SetActive(false); }
    void Init();
    void InitOpponent(const InfoLevel& row);
    void LoadSceneSlap();
};

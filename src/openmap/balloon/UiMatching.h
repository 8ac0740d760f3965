#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine
class BrawnexManager;

/// A row of the lobby's list. It shows what it has been given when it is switched on.
class UiPeople final : public Engine::Component {
public:
    std::string name;
    std::string power = "0";  ///< A big number.
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Label> txtName, txtPower;

private:
    void OnEnable() override;
};

/// Plays out a search for other players: the opponents drop in one by one, and a countdown then leads to the pump
/// battle or to the running race.
class UiMatching final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> txtWaiting, txtNumberPlayer, txtStart;
    std::vector<Engine::Ref<UiPeople>> uiPeoples;  ///< The player first.
    int number = 0;                                ///< Of opponents.

    void Init();
    void SetNumber(int opponents);
    void SetName(const std::string& name, int opponent) { uiPeoples.at(opponent + 1)->name = name; }

private:
    void Update() override;
    void SetTextWaiting();
    std::string GetText() const;
    void InitPlayerOther();
    void ShowCount();
    void ShowCountdown(bool isShown);
    void HandOver();

    Engine::Ref<BrawnexManager> brawnex;
    float timeFindPlayer = 0;
    float timeWaiting = 0;
    float timeStart = 0;
    int indexWaiting = 0;  ///< The number of dots.
    int indexAi = 0;       ///< Opponents that have joined.
    bool isStart = false;
};

/// Makes up the opponents each time that the lobby opens, and gives every pumper his strength.
class Matching final : public Engine::Component {
public:
    Engine::Ref<UiMatching> uiMatching;

private:
    void OnEnable() override { OnMatching(); }
    void OnMatching();
    void InitOpponent(int num);
    void CreateOpponent(int numberAi);
};

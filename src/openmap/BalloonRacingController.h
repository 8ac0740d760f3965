#pragma once

#include "engine/scene/Component.h"

class Player;

enum class TypeMap { Lobby, Lifting, Matching, BalloonRacing, MapAll };

// TODO(open map): the controller of the park and the plaza.
class BalloonRacingController : public Engine::Component {
public:
    Engine::Ref<Player> player, playerBattle;
    bool isInGame = false;
    bool isTut = false;
    bool isTutUpgrade = false;
    bool isShow_Icon_Gem = false;
};

#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {
class Label;
}
class Balloon;
class CharacterRacing;

// The course of the balloon race, and how far each racer has come along it.

/// A distance marker across the course, with a collider tagged "BoxTarget".
class BoxPointTarget final : public Engine::Component {
public:
    static constexpr auto Tag = "BoxTarget";

    float dis = 0;  ///< Metres from the start.
    int index = 0;
    bool isBaseEnd = false;  ///< The last stretch begins here.
    Engine::Ref<Engine::Label> txtDistance;
    Engine::ObjectRef imgPoint;          ///< Lights up when the player passes.
    Engine::Ref<BoxPointTarget> boxNew;  ///< Optional: a marker further on, which appears when this one is passed.

    /// Labels the 4000 m marker in kilometres.
    void Active();
};

/// Reads the markers that a racer's balloon flies through. The player's is tagged "Human".
class CheckPoint final : public Engine::Component, public Engine::ITriggerHandler {
public:
    Engine::Ref<CharacterRacing> character;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
};

/// The whole course, which faces the way of the race and slides back under the racers, ever more slowly.
class MapMove final : public Engine::Component {
public:
    std::vector<Engine::Ref<BoxPointTarget>> boxPointTargets;
    float speedMoveSetting = 0;  ///< At the start.

    /// It comes to rest after so many seconds.
    void SetRacing(float seconds);
    /// Gives each marker its index.
    void NumberMarkers();

private:
    void Update() override;

    float timeMoveSetting = 1;
    float timeMove = 0;
    float speedMove = 0;
    bool isMove = false;
};

#pragma once

#include "core/base/Singleton.h"

#include <optional>

class AiMove;
class MMapGuide;
class NpcGacha;
class PlayerController;
class PointArea;

/// Knows a scene's walkers and where they go, and runs the guides that lead the avatar about among them.
class MobManager final : public Singleton<MobManager> {
    template <class T> using Ref = Engine::Ref<T>;
    using Point = std::optional<Engine::Vec3>;

public:
    Ref<PlayerController> character;  ///< Empty in the plaza.
    std::vector<Ref<NpcGacha>> npcGachas;
    std::vector<Ref<AiMove>> aiMoves;
    std::vector<Ref<PointArea>> objPoints, objPointRandoms;
    std::vector<Engine::ObjectRef> posGates;

    /// Each is nothing when a hundred draws have found no ground.
    Point GetPointRandom() const { return Draw(objPoints); }
    Point GetPointLobbyRandom() const { return Draw(objPointRandoms); }
    /// One draw of walkable ground round a place.
    static Point Sample(Engine::Vec3 center, float radius);
    Engine::Vec3 GetPointGate() const;
    /// Brings back, in a while, a walker who has left.
    void StartActiveAi(Ref<AiMove> ai);

    // The guides: to the keeper, the pump zone, the lifting zone and the first challenge.
    bool isTutGacha = false, isTutPlay = false, isTutLifting = false, isTutBattle = false;
    std::vector<Ref<MMapGuide>> mMapGuides;  ///< In the plaza: to the keeper, and to the lifting gate.
    Engine::ObjectRef objTutPlay, objTutLifting, objTutBattle, UiObjTutBattle;
    Ref<AiMove> aiMoveTut;

    /// One of the two that hold back the offers.
    bool IsGuiding() const { return isTutGacha || isTutPlay; }
    void StartTutMoveToPlay();
    void StartTutMoveToLifting();
    void DoneMoveToLifting();
    void StartTutBattle();
    void DoneTutBattle();
    /// The free draw has been claimed.
    void EndTut();

private:
    static Point Draw(const std::vector<Ref<PointArea>>& areas);

    Engine::RoutineHandle IETutBattle;
};

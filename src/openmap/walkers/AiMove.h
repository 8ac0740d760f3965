#pragma once

#include "engine/navigation/NavAgent.h"
#include "openmap/TypeMap.h"
#include "openmap/walkers/Pedestrian.h"

/// A walker. One of `MapAll` has a look and a combat power near the player's, and answers challenges; any other
/// only mills about.
class AiMove final : public Pedestrian {
public:
    TypeMap typeMap = TypeMap::MapAll;
    Engine::Ref<Engine::NavAgent> navMeshAgent;
    Engine::ObjectRef objPk;  ///< His challenge button.
    bool isNotMove = false;
    bool isTutBattle = false;  ///< He waits for the player's first challenge.
    bool isSendPk = false;     ///< He challenges an avatar whom he arrives beside.
    std::string name;
    std::string cp;  ///< In its compact form.
    int WingId = -1;
    int idSkin = 0;

    void Init();
    void SetName(const std::string& newName) { txtName->text = name = newName; }
    /// Takes a big number.
    void SetCp(const std::string& value);
    /// An empty skin stands for a random one.
    void ChangeSkin(const Engine::TextureRef& skin);
    /// Leaves by a gate, to come back as someone else.
    void MoveToGate();
    /// With no target, turns back to where he looked before.
    void LookAtTarget(Engine::ObjectRef target);

    void ShowUiPk(bool isValue) const { objPk->SetActive(isValue); }
    void OnClickInfo();
    /// Hands him a challenge, which he soon answers.
    void SendPk();

    /// A row of a table of `count` that is near the player's own.
    static int DrawNear(int own, int count);

private:
    void Start() override { Init(); }
    void OnEnable() override { isMoveToGate = isAccept = isSendPk = false; }
    void Update() override;
    void SetOff(Engine::Vec3 to);
    void Rest(float shortest, float longest);
    float DistanceLeft() const;
    void MoveLobby();
    void MoveMatching();
    void MovePoint();
    void Accept();

    Engine::Vec3 destination{0};
    float lookAt = 0;
    float timeIdle = 0;
    float timeChangeDir = 0;
    float timeAcceptPk = 0;
    float timeLoading = 0;
    bool isStop = true;
    bool isOther = false;  ///< He will change his mind before he arrives.
    bool isAccept = false;
    bool isMoveToGate = false;
};

/// A woman who strolls between the walkers' places.
class BotGirlController final : public Engine::Component {
public:
    bool isIdle = false;

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::NavAgent> navMeshAgent;
    Engine::Ref<Engine::Animator> animator;
    bool isMove = false;
    float timeIdle = 0;
};

#pragma once

#include "engine/scene/Component.h"

enum class TypeNpc { Boxing, Slap, Quest, Learn, Sumo, Girl, Punching_Champion, Kick_Champion };

/// A host in a hub, who opens his screen when the player walks up.
class NpcGame : public Engine::Component {
public:
    TypeNpc typeNpc = TypeNpc::Boxing;

    void OnInteract();
    void OnExitNpc();
};

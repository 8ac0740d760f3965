#pragma once

#include "engine/ui/Label.h"

/// The name over a character's head, with a chat bubble that comes and goes.
class LookAtCamera final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> txtPlayer;
    Engine::Ref<Engine::Label> txtChat;
    Engine::ObjectRef objChat;  ///< Optional.
    float timeChat = 0;         ///< Until the next bubble.
    bool isPlayer = false;

private:
    void Start() override;
    void LateUpdate() override;
    void Chat();

    float timeShowChat = 0;
    bool isShowChat = false;
};

#pragma once

#include "engine/scene/Component.h"

/// Beside a hub's mode manager, sends up a reward bubble now and then while the player trains. Every bubble
/// comes once before any comes again.
class ShowAdsBuffLobby final : public Engine::Component {
public:
    static constexpr float BubbleSeconds = 15;

    bool IsTut = false;  ///< Holds the bubbles back.

private:
    void Update() override;

    float timeShowBubble = BubbleSeconds;
    std::vector<int> idBubbles;  ///< Those not offered yet.
};

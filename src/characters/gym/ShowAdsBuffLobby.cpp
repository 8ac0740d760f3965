/*
 * Waits out a countdown while the player trains, then shows a bubble drawn from a shuffled pool of
 * indices and starts the wait again.
 */
#include "characters/gym/ShowAdsBuffLobby.h"

#include "characters/Surroundings.h"
#include "core/base/VarnelExtensions.h"

#include <numeric>

void ShowAdsBuffLobby::Update() {
    const BrawnexManager& scene = *Get<BrawnexManager>();
    if (!scene.IsInGame || IsTut || !scene.IsTutDone) return;
    // The countdown stands behind the ||, so it pauses away from the machine: leave with 6 seconds
    // to go and 6 remain on return.
    if (scene.characterState->fsmGameAction.ID_STATE() != GameActionId::Gym ||
        !Engine::Time::CountDownPast0(timeShowBubble))
        return;

    if (idBubbles.empty()) {
        idBubbles.resize(Screens().uiBubbleRewards.size());
        std::iota(idBubbles.begin(), idBubbles.end(), 0);
    }
    VarnelExtensions::Shuffle(idBubbles);
    Screens().ShowBubble(idBubbles.front());
    idBubbles.erase(idBubbles.begin());
    timeShowBubble = BubbleSeconds;
}

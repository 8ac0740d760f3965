#pragma once

#include "core/data/RewardData.h"

/// What the shop, the wheel, the roulette and the chests do alike with an item that can be won.
namespace Prizes {

bool IsOwned(const RewardEndGame& item);
/// The item's own icon, or a coin once it is owned.
Engine::Sprite IconOf(const RewardEndGame& item);
/// "+N": what an owned item pays instead.
std::string CoinText(const RewardEndGame& item);

/// Makes it owned and worn. A hat goes onto the player at once, and shows as his in the shop.
void Unlock(TypeEquipment type, int id);
/// Unlocks it, or pays its coins if it is owned already.
void Grant(const RewardEndGame& item);
/// Puts a hat, or none for -1, on the player and on the shop's preview; it saves nothing.
void Wear(int hat);

/// Moves the reward track on to its next item; whoever reads the index wraps it.
void AdvanceTrack();
/// From a screen that took the hub's place.
void ReturnToHub();

}  // namespace Prizes

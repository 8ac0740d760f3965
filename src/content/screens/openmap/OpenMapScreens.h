#pragma once

#include "content/screens/hub/HubScreens.h"

/// The screens of the park and the plaza, from the bottom up.
namespace Content {

/// The lobby's controls for walking and for lifting.
void AddOpenMapHud(const Master& master);
void AddChallengeScreens(const Master& master);
void AddKeeperPopup(const Master& master);
void AddUpgradePanel(const Master& master);
void AddOffers(const Master& master);
void AddCollectionScreen(const Master& master);
void AddRevealScreen(const Master& master);
/// Last, since the hints lie on the controls of all the others.
void AddLiftingHints(const Master& master);

inline constexpr auto MoneyIcon = "💵";

}  // namespace Content

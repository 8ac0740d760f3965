#pragma once

#include "content/art/theme/Theme.h"
#include "content/scenes/Master.h"
#include "engine/base/Log.h"

/// The screens round the hub: quests, the shop, the games of chance, maps and rankings.
namespace Content {

/// All of them, with their tables; after the hubs.
void AddMetaScreens(const Master& master);

void AddQuestScreen(const Master& master);
void AddShopScreen(const Master& master);
void AddWheelScreen(const Master& master);
void AddRouletteScreen(const Master& master);
void AddRewardScreens(const Master& master);
void AddMapSelect(const Master& master);
void AddUnlockPopup(const Master& master);
void AddProgressList(const Master& master);
void AddLeaderboard(const Master& master);

/// A closed screen of the master canvas, named after its class.
template <class T> Engine::Ref<T> ClosedScreen(const Master& master) {
    return Theme::Hidden(Theme::Screen<T>(master.canvas, Engine::TypeName(typeid(T))));
}

/// Dresses a screen that takes the hub's place: a backdrop, a title and the wallet. Returns its back button.
Engine::Ref<Engine::Button> FullScreenFrame(Engine::ObjectRef screen, Theme::Name title, Engine::Color color);

}  // namespace Content

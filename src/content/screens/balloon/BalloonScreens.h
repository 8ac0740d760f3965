#pragma once

#include "content/art/theme/Theme.h"
#include "content/scenes/Master.h"

namespace Content {

void AddBalloonScreens(const Master& master);

/// Fills the top 360 units of a card with the picture of a buff, and with words that follow the picture.
Engine::Ref<Engine::Image> DescribeBuff(Engine::ObjectRef card, Theme::Name name);

/// The end board, and the lose and win screens.
void AddBalloonResults(const Master& master);

}  // namespace Content

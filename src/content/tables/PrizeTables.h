#pragma once

#include "core/data/RewardData.h"

namespace Content {

struct Master;

inline constexpr int RouletteCells = 12;

/// The quests, the wheel and the reward track, and the icons of the hats and skins that they give.
void AddPrizeTables(const Master& master);
std::shared_ptr<DataShopSkin> LoadShop();
std::shared_ptr<DataLuckyGacha> LoadRoulette();

}  // namespace Content

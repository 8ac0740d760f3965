#pragma once

#include "core/ui/UICanvas.h"

// TODO(gacha): the pets and wings screen.
class ShopGachaCharacter : public UICanvas {};

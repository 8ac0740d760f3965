#pragma once

#include "meta/skins/SkinChanger.h"

class PrefabsController;

/// The player's double, who stands beside the shop's shelves while it is open and tries the hats on.
class ShopPreview final : public SkinChanger {
public:
    /// Makes him anew, at the player's present size and in the player's hat.
    void Init() override;
    /// Of what is sold, only a hat shows on him.
    void Change(TypeEquipment type, int id) override;

private:
    Engine::Ref<PrefabsController> model;
};

/*
 * Rebuilds the preview model from the player's current level and the saved hat, then passes hat
 * changes on to it. Init must run before Change has any effect.
 */
#include "meta/shop/ShopPreview.h"

#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "core/data/GymData.h"
#include "engine/animation/Animator.h"

using namespace Engine;

void ShopPreview::Init() {
    if (model) model->Owner().Destroy();
    const Ref<CharacterState> player = CharacterState::Current();
    // Without a player the first stage stands in; a level beyond the table makes at() throw.
    model = Manager().DataHuman->dataHumanUps.at(player ? player->_level : 0).prefabsController.Instantiate(&Owner());
    model->animator->SetController(model->animModes.front());
    model->Hat(PlayerDataManager::Instance()->GetIdEquipSkin(TypeEquipment::Hat));
}

void ShopPreview::Change(TypeEquipment type, int id) {
    if (model && type == TypeEquipment::Hat) model->Hat(id);
}

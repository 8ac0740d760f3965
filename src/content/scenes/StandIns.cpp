/*
 * Fills the manager references that are still empty with inactive placeholder objects under the
 * scenery. A reference that is already set is left alone, so this has to come after the code that
 * binds the real ones.
 */
#include "content/scenes/StandIns.h"

#include "content/scenes/Master.h"
#include "engine/base/Log.h"

using namespace Engine;

namespace Content {

namespace {

template <class... T> void Supply(ObjectRef parent, Ref<T>&... references) {
    auto supply = [&]<class Kind>(Ref<Kind>& reference) {
        if (reference) return;
        ObjectRef object = parent->AddChild(TypeName(typeid(Kind)));
        object->SetActive(false);
        // A reference to a plain Object takes the new object itself; any other class is added to
        // it as a component.
        if constexpr (std::is_same_v<Kind, Object>)
            reference = object;
        else
            reference = object->Add<Kind>();
    };
    (supply(references), ...);
}

}  // namespace

void AddStandIns(const Master& master) {
    GameManager& game = *master.game;
    Supply(master.scenery, game.objMapAll, game.objIsland, game.objCollider, game.objIslandDeco, game.objZoneCity,
           game.objZoneIsland, game.objFx);
    Supply(master.scenery, game.lightGame, game.lightLobby, game.lightIsland, game.lightRun, game.lightInHouse,
           game.lightMatching, game.lightKickChampion, game.lightPunchingChampion);
}

}  // namespace Content

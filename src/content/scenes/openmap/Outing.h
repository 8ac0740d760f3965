#pragma once

#include "content/art/people/Figure.h"
#include "content/scenes/Level.h"
#include "content/scenes/hub/Dressing.h"
#include "openmap/BalloonRacingController.h"

class AiMove;
class Human;
class MMapGuide;

namespace Engine {
class Label;
}

namespace Content {

/// What the park and the plaza share, and the means to cast them.
class Outing {
public:
    using Figures = std::vector<Engine::Ref<People::Figure>>;

    static inline const Engine::Vec3 PetOffset{0.7f, 0, -0.7f};

    Level level;
    Engine::Ref<BalloonRacingController> map;
    Engine::Ref<MobManager> mobs;

    Outing(Engine::ObjectRef root, TypeMap typeMap);

    /// Tagged "Player", with a character controller and a camera that follows him.
    Engine::ObjectRef AddAvatar(Engine::Vec3 position);
    /// The four lifting bodies, of which the first is switched on.
    static Figures AddLiftingBodies(Engine::ObjectRef owner);
    /// Hands them to a Human.
    static void Bind(Human& human, const Figures& bodies);
    /// Over whichever of the bodies is in use.
    static Engine::Ref<Engine::Label> AddName(Engine::ObjectRef owner, const Figures& bodies, Engine::Color color);

    Engine::Ref<AiMove> AddWalker(TypeMap typeMap, const People::Person& person, Pitch at);
    /// A place that the walkers go to.
    void AddHaunt(Pitch at, float radius);
    /// With his machine, ring and sign; his prices and odds are a row of the gacha's table.
    void AddKeeper(Engine::ObjectRef scenery, TypeEquipment kind, Pitch at, bool isLucky = false);
    /// A trigger, named after its tag.
    Engine::ObjectRef AddZone(const char* tag, const Plot& plot);
    /// Arrows from the avatar to a goal, with words on the screen unless they are empty. It starts switched off.
    Engine::Ref<MMapGuide> AddGuide(std::string name, Engine::Vec3 goal, const std::string& words = {});

private:
    Engine::ObjectRef avatar;
};

}  // namespace Content

#pragma once

#include "content/scenes/Master.h"

class PunchingMachineGame;

namespace Content {

/// The special champions, the entry screen, the role offer and the speed bar.
void AddChampions(const Master& master);
/// The cabinets, booths, lights and onlookers of the arcade, round a machine that stands at z = 1.9.
void DressArcade(Engine::ObjectRef root);
/// Hidden until the blow; it faces -z.
Engine::Ref<PunchingMachineGame> AddPunchingMachine(Engine::ObjectRef root, Engine::Vec3 position);
/// The beach arcade of the punching champion.
void BuildPunchingScene(Engine::ObjectRef root);
/// The boardwalk of the kick champion, with its walls.
void BuildKickScene(Engine::ObjectRef root);

}  // namespace Content

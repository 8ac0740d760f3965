#pragma once

#include "content/art/people/Figure.h"
#include "content/scenes/Master.h"

/// The scenes beside the gym and the matches: the date, the storyline, the photo studio and the city builder.
namespace Content {

void RegisterSideScenes();
/// Their hub buttons, screens and tables.
void AddSideScenes(const Master& master);

void BuildHouse(Engine::ObjectRef root);
void BuildStoryline(Engine::ObjectRef root);
void BuildStudio(Engine::ObjectRef root);

/// The player's date in look 0 or 1, and the same with her skirt on.
People::Person DatePerson(int look);
Engine::Ref<People::Figure> EmbodyDate(Engine::ObjectRef object, int look);

/// The growth stage in the save, for a scene that is measured to fit the player before he wakes.
int SavedStage();

}  // namespace Content

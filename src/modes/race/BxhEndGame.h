#pragma once

#include "engine/scene/Component.h"

// TODO(race): the board at the finish.
class BxhEndGame : public Engine::Component {};

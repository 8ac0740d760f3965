#pragma once

#include "engine/scene/Component.h"

// TODO(balloons): the matchmaking lobby.
class UiMatching : public Engine::Component {};

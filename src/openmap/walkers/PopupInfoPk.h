#pragma once

#include "engine/scene/Component.h"

// TODO(open map): a walker's card.
class PopupInfoPk : public Engine::Component {};

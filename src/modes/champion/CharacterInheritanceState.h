#pragma once

#include "characters/CharacterState.h"

// TODO(champions): the player of the two champion modes.
class CharacterInheritanceState : public CharacterState {
public:
    int indexLevelModel = -1;  ///< Among DataHuman::prefabsSpecials; -1 is his own body.
    bool isCumulative = false;

    void TrainDone() {}
};

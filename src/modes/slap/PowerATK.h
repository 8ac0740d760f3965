#pragma once

#include "engine/scene/Component.h"

// TODO(slap): the swinging needle.
class PowerATK : public Engine::Component {
public:
    int atk = 1;

    int ATK() const { return atk; }
    int GetValue() const { return 0; }
    void Show(bool isShow) { SetActive(isShow); }
    void PauseTween() {}
};

#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

/// A gain that rises beside its counter and disappears.
class UiAddMoney final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> txtMoney;
    Engine::ObjectRef point;  ///< Where it starts.

    void SetMoney(const std::string& money);

private:
    void Update() override;

    Engine::Vec3 target{0};
    bool isUpdate = false;
};

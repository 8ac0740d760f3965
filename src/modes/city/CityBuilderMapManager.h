#pragma once

#include "engine/scene/Component.h"

// TODO(city): the maps of the city builder.
class CityBuilderMapManager : public Engine::Component {
public:
    static inline Engine::Ref<CityBuilderMapManager> Instance;

    void LoadCurrentMap() {}

private:
    void Awake() override { Instance = this; }
};

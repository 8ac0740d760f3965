#pragma once

#include "engine/scene/Component.h"

// TODO(ads): audio ads.
class OddeAdsController : public Engine::Component {
public:
    static inline Engine::Ref<OddeAdsController> Instance;

    Engine::ObjectRef iconAnchor;

    void PlayIconAd() {}

private:
    void Awake() override { Instance = this; }
};

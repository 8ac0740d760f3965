#pragma once

#include "engine/scene/Component.h"

// TODO(ads): the collapsible banner.
class AdmobMediationController : public Engine::Component {
public:
    static inline Engine::Ref<AdmobMediationController> Instance;

    void LoadBannerAd() {}

private:
    void Awake() override { Instance = this; }
};

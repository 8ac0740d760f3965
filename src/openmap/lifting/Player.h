#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

// TODO(lifting): the player's lifting body.
class Player : public Engine::Component {
public:
    int indexMuscleTarget = 0;
    int idSkinNoob = 0;

    float GetScaleTarget() const { return 1; }
    void SetScaleTarget(Engine::Vec3 /*scale*/) {}
    void SetModel(int /*index*/) {}
    void ChangeSkin(const Engine::TextureRef& /*skin*/) {}

    Engine::ObjectRef objFt;

    static std::string FormatFt(float /*feet*/) { return {}; }
    float GetHighScore() const { return 1; }
    void OnClickWeightLifting(bool /*isAuto*/) {}
    void StartDoubleHand() {}
    void SaveData() {}
};

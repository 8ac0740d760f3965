#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The sky, haze and light of a place.
struct Lighting {
    Color zenith = Rgb(0x3fa9ff);
    Color horizon = Rgb(0xcdeeff);  ///< Also the colour of the haze.
    float hazeStart = 45;
    float hazeEnd = 220;
    Vec3 toSun{0.45f, 0.8f, 0.4f};
    Color sunlight{1.04f, 1.01f, 0.95f};  ///< Multiplies the lit tone.
    Color shade{0.66f, 0.66f, 0.82f};     ///< Multiplies the shaded tone.
    Color rimLight = Rgb(0xfff4e0);
    float shadowRange = 36;  ///< Shadows fall within about this distance of a point ahead of the camera.
};

/// Lights the world while it is the newest live one.
class Environment final : public Component {
public:
    Lighting lighting;

    explicit Environment(const Lighting& lighting = {}) : lighting(lighting) {}
    static Lighting Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

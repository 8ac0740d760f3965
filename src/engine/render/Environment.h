#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// The sky, haze and light of a place.
struct Lighting {
    Color zenith = Rgb(0x3fa9ff);
    Color horizon = Rgb(0xcdeeff);  ///< Also the colour of the haze.
    float hazeStart = 45;
    float hazeEnd = 220;
    /// Toward the sun. A place that leaves it out is lit by the live `Sun`, and turns with it.
    std::optional<Vec3> toSun;
    Color sunlight{1.04f, 1.01f, 0.95f};  ///< Multiplies the lit tone.
    Color shade{0.66f, 0.66f, 0.82f};     ///< Multiplies the shaded tone.
    Color rimLight = Rgb(0xfff4e0);
    float shadowRange = 36;  ///< Shadows fall within about this distance of a point ahead of the camera.

    /// `toSun`, or the live Sun's way, or with neither a high sun behind the right shoulder.
    Vec3 ToSun() const;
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

#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// The light of a sun, which shines along its object's forward axis: turn the object and shading and shadows turn
/// with it. Being so far off, it lights everything alike wherever the object stands. It lights each place whose
/// `Lighting` leaves out a direction of its own.
class Sun final : public Component {
public:
    /// The way toward the newest live one, if any.
    static std::optional<Vec3> Direction();

    Vec3 ToSun() const { return -Owner().Forward(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

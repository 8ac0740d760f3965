#pragma once

#include "engine/render/Material.h"

#include <array>

namespace Engine {

/// Receives the flat pieces that an effect is made of, in world space.
class QuadSink {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    Vec3 viewRight = AxisX;
    Vec3 viewUp = AxisY;
    Vec3 viewForward = AxisZ;

    /// Corners go round the quad; an empty texture is plain white.
    virtual void Add(const std::array<Corner, 4>& corners, const TextureRef& texture, BlendMode blend) = 0;

protected:
    ~QuadSink() = default;
};

/// Something unlit and see-through that is drawn from quads, in the world or, below a screen canvas, on the screen.
class Effect : public Component {
public:
    virtual void Draw(QuadSink& sink) const = 0;
};

}  // namespace Engine

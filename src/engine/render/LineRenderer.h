#pragma once

#include "engine/render/Effect.h"

namespace Engine {

/// How a line or trail looks; "start" is its first point, or the moving end of a trail.
struct RibbonStyle {
    TextureRef texture;  ///< u runs along the ribbon.
    BlendMode blend = BlendMode::Alpha;
    Color startColor = White;
    Color endColor = White;
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    float tileLength = 0;  ///< Repeats the texture every so far, reversed if negative; 0 stretches it once.
    float scroll = 0;      ///< Tiles a second, toward the end.
    bool liesFlat = false;
};

/// A ribbon through world points.
class LineRenderer final : public Effect {
public:
    RibbonStyle style;
    std::vector<Vec3> points;

    void Draw(QuadSink& sink) const override;
};

/// A ribbon left behind by its object.
class TrailRenderer final : public Effect {
public:
    RibbonStyle style;
    float seconds = 0.5f;
    float widthMultiplier = 1;
    bool emitting = true;

    void ClearTrail();
    void Draw(QuadSink& sink) const override;

private:
    void OnDisable() override { ClearTrail(); }
    void LateUpdate() override;

    std::vector<Vec3> points;  ///< Newest first.
    std::vector<float> times;
};

}  // namespace Engine

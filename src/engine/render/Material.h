#pragma once

#include "engine/render/Texture.h"

namespace Engine {

enum class BlendMode {
    Opaque,
    Alpha,
    Additive,
};

/// How a surface looks: vertex colour times texture times `color`, in two soft tones with a rim light.
/// It is a value, so changing a renderer's material changes that object alone.
struct Material {
    Color color = White;
    TextureRef texture;
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    Color emission = Black;
    BlendMode blend = BlendMode::Opaque;  ///< An opaque material whose colour has alpha below 1 blends too.
    bool lit = true;
    bool hazy = true;  ///< Fades into the distance haze.
    bool doubleSided = false;
    bool castsShadow = true;
    /// Off for a backdrop that no shadow reaches: looking shadows up is the dearest part of lighting a pixel.
    bool receivesShadows = true;
    float gloss = 0;    ///< Strength of the highlight, 0 to 1.
    float rim = 0.15f;  ///< Strength of the rim light, 0 to 1.
    float outline = 0;  ///< Width of the dark outline when near, in screen units.
    /// Below 1, only what is lower than `progress` times `height` above the object's origin is drawn.
    float progress = 1;
    float height = 1;

    /// Properties by name: the textures "_BaseMap" and "_MainTex" (the same one), the colours "_Color",
    /// "_BaseColor" and "_EmissionColor", and the floats "_Progress" and "_Height". Other names are ignored.
    void SetTexture(std::string_view name, TextureRef value);
    void SetTextureOffset(std::string_view name, Vec2 value);
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    bool IsTransparent() const { return blend != BlendMode::Opaque || color.a < 1; }
    bool operator==(const Material&) const = default;
};

}  // namespace Engine

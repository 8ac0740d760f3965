/*
 * Translates property names into a material's plain fields. Setters pass over a name they do not
 * know, while GetFloat answers 0 for one.
 */
#include "engine/render/Material.h"

namespace Engine {

namespace {

// Both names lead to the same fields, so whichever is set last wins.
bool IsMainTexture(std::string_view name) { return name == "_BaseMap" || name == "_MainTex"; }

}  // namespace

void Material::SetTexture(std::string_view name, TextureRef value) {
    if (IsMainTexture(name)) texture = std::move(value);
}

void Material::SetTextureOffset(std::string_view name, Vec2 value) {
    if (IsMainTexture(name)) textureOffset = value;
}

void Material::SetColor(std::string_view name, Color value) {
    if (name == "_Color" || name == "_BaseColor") color = value;
    if (name == "_EmissionColor") emission = value;
}

void Material::SetFloat(std::string_view name, float value) {
    if (name == "_Progress") progress = value;
    if (name == "_Height") height = value;
}

float Material::GetFloat(std::string_view name) const {
    return name == "_Progress" ? progress : name == "_Height" ? height : 0;
}

}  // namespace Engine

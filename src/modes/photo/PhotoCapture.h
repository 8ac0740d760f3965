#pragma once

#include "core/base/Singleton.h"
#include "engine/render/Texture.h"

/// Photographs a rectangle of the screen into the data folder. Each run numbers its photos from 0 again.
class PhotoCapture final : public Singleton<PhotoCapture> {
public:
    static constexpr std::string_view PhotoPrefix = "VietNamNumberOne";
    static constexpr std::string_view AlbumPrefix = "VietNamVoDoi";

    /// The rectangle, in pixels from the bottom left of the screen.
    float pivotX = 0, pivotY = 0;
    int width = 1, height = 1;
    Engine::Sprite photoSprite;  ///< The last photo; each has a texture of its own.

    /// Call it at the end of a frame. False when the photo could not be written.
    bool TakePhoto();
    /// Writes a PNG into the data folder, and logs a failure.
    static bool SaveSprite(const Engine::Sprite& sprite, const std::string& file);
    static std::string FileName(std::string_view prefix, int number);

private:
};

/*
 * Captures the chosen rectangle as a sprite, then writes it as a numbered PNG.
 */
#include "modes/photo/PhotoCapture.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"

using namespace Engine;

namespace {

struct Roll {
    int num = 0;
};

}  // namespace

bool PhotoCapture::TakePhoto() {
    const Vec2 corner{pivotX, pivotY};
    const Vec2 size{width, height};
    const float scale = Screen::PixelsPerUnit();
    // Pixels become screen units: at 2 pixels per unit, a pivotX of 100 and a width of 300 capture
    // from 50 to 200.
    photoSprite = {Texture::From(Screen::Capture({corner / scale, (corner + size) / scale})), size};
    // The number goes up even if writing fails, so it isn't used twice in a run.
    return SaveSprite(photoSprite, FileName(PhotoPrefix, PerRun<Roll>().num++));
}

bool PhotoCapture::SaveSprite(const Sprite& sprite, const std::string& file) {
    const bool isWritten = Files::WriteData(file, sprite.texture->Get().EncodePng());
    if (isWritten)
        Log::Info(Files::DataPath(file));
    else
        Log::Notice("The photo " + file + " could not be saved.");
    return isWritten;
}

std::string PhotoCapture::FileName(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number) + ".png";
}

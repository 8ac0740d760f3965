#pragma once

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace Engine {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the loaded scenes with OpenGL ES 3. Its context must be current for as long as it lives.
class Renderer final : public Screen::IFrameSource {
public:
    Renderer();
    ~Renderer() override;

    /// Draws the world and then the screens into the context's own framebuffer.
    void DrawFrame();
    /// Draws a frame and reads it back.
    Bitmap CaptureFrame() override;
    /// Waits until the GPU has finished, for timing.
    void Finish();
    /// Of the last frame, over all passes.
    FrameStats Stats() const;
    /// Renders an object and all below it by itself, on a clear background; it may be dormant.
    Bitmap Picture(const Object& model, const Framing& framing, glm::ivec2 size);

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace Engine

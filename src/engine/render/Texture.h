#pragma once

#include "engine/base/Lazy.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Template.h"

namespace Engine {

/// A camera for a model shown by itself, in the space of the model's parent.
struct Framing {
    Vec3 target{0, 1, 0};
    float height = 0;  ///< How much fits from bottom to top at the target; 0 fits the whole model and finds the target.
    float yaw = 0;     ///< 0 looks at the model's front, which faces +z.
    float pitch = 8;   ///< Positive looks down.
    float fieldOfView = 25;
};

class Texture;
using TextureRef = std::shared_ptr<Texture>;

/// A picture for models and screens, painted only when something draws it. (0, 0) is its bottom left.
class Texture : public Lazy<Bitmap> {
public:
    struct ModelPicture {
        Template model;
        Framing framing;
        glm::ivec2 size;
    };

    using Lazy::Lazy;

    bool repeats = false;
    bool smooth = true;  ///< Off for a palette, whose neighbouring pixels must not mix.

    static TextureRef Make(std::function<Bitmap()> paint) { return std::make_shared<Texture>(std::move(paint)); }
    static TextureRef From(Bitmap bitmap);
    /// A picture of a model on a clear background, for screens. The model is built dormant and never wakes.
    static TextureRef OfModel(Template model, Framing framing = {}, glm::ivec2 size = {256, 256});

    /// Shows other pixels from now on, as for each frame of a video.
    void SetPixels(Bitmap bitmap);
    /// In pixels; it paints the picture to find out, unless it has been painted before.
    Vec2 Size() const { return subject ? Vec2(subject->size) : IsBuilt() || !painted ? Get().Size() : *painted; }
    /// Frees the pixels once the GPU holds a copy, if they can be painted again; the size is kept.
    void ReleasePixels();
    int Revision() const { return revision; }
    const std::optional<ModelPicture>& Subject() const { return subject; }

private:
    int revision = 0;
    std::optional<ModelPicture> subject;
    std::optional<Vec2> painted;  ///< The size, once the pixels have been let go.
};

/// A texture as a screen uses it.
struct Sprite {
    TextureRef texture;
    Vec2 size{100, 100};  ///< Its natural size in screen units.
    Vec4 border{0};       ///< Left, bottom, right and top, in those units: the rim that does not stretch.

    /// One character of the colour emoji font.
    static Sprite Emoji(std::string_view character);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace Engine

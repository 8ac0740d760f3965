#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// Plays a video file into a texture, in a loop, in real time and without sound. It decodes on a thread of its
/// own, so no file can stall a frame.
class VideoPlayer final : public Component {
public:
    Event<> prepared;  ///< The first picture is in the texture.
    Event<> failed;

    VideoPlayer();
    ~VideoPlayer() override;

    void Prepare(const std::string& path);
    void Play() { isPlaying = true; }
    /// Closes the file.
    void Stop();
    const TextureRef& Picture() const { return texture; }

private:
    class Decoding;
    void OnDisable() override { Stop(); }
    void Update() override;

    std::unique_ptr<Decoding> decoding;
    TextureRef texture = Texture::From({});
    bool isPrepared = false;
    bool isPlaying = false;
    double secondsToNextFrame = 0;
};

}  // namespace Engine

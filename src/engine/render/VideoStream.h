#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct VideoFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< The bottom row first.
    double seconds = 0;              ///< How long it shows.
};

/// The pictures of one video file, over and over. It may block, so it is used off the main thread.
class IVideoStream {
public:
    virtual ~IVideoStream() = default;
    /// Nothing when the file is broken or it was told to give up.
    virtual std::optional<VideoFrame> NextFrame() = 0;
};

/// Provided by the platform. `open` gives null for a file that is no video; the stream polls `givesUp`.
struct VideoDecoder {
    std::function<std::unique_ptr<IVideoStream>(const std::string& path, std::function<bool()> givesUp)> open;
};

}  // namespace Engine

/*
 * Hands decoded frames from a worker thread to a texture on the main thread. The worker fills a
 * single slot and waits until Update empties it, so decoding stays at most one frame ahead.
 * Prepare starts the worker, and Stop ends it and resets the playback state.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/base/Run.h"
#include "engine/render/VideoStream.h"

#include <condition_variable>
#include <cstring>
#include <thread>

namespace Engine {

/// Keeps one frame ready.
class VideoPlayer::Decoding {
public:
    Decoding(VideoDecoder decoder, std::string path)
        : thread([this, decoder = std::move(decoder), path = std::move(path)](std::stop_token stop) {
              Run(decoder, path, stop);
          }) {}

    std::optional<VideoFrame> TakeFrame() {
        std::scoped_lock lock(mutex);
        // The worker cannot recheck the slot until this lock is released, and by then the slot is
        // empty.
        taken.notify_one();
        return std::exchange(ready, std::nullopt);
    }
    bool HasEnded() const { return ended; }

private:
    void Run(const VideoDecoder& decoder, const std::string& path, std::stop_token stop) {
        // Without a decoder or a stream the loop is skipped and `ended` is set at once, which
        // Update reports as `failed`.
        const auto stream = decoder.open ? decoder.open(path, [stop] { return stop.stop_requested(); }) : nullptr;
        while (auto frame = stream ? stream->NextFrame() : std::nullopt) {
            std::unique_lock lock(mutex);
            ready = std::move(frame);
            if (!taken.wait(lock, stop, [this] { return !ready; })) break;
        }
        ended = true;
    }

    std::mutex mutex;
    std::condition_variable_any taken;
    std::optional<VideoFrame> ready;
    std::atomic<bool> ended = false;
    std::jthread thread;  ///< Last, so that it ends first.
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare(const std::string& path) {
    Stop();
    const auto* decoder = FindService<VideoDecoder>();
    decoding = std::make_unique<Decoding>(decoder ? *decoder : VideoDecoder(), path);
}

void VideoPlayer::Stop() {
    // Destroying the thread requests a stop and joins it, so this waits until the stream gives up.
    decoding.reset();
    isPrepared = isPlaying = false;
    secondsToNextFrame = 0;
}

void VideoPlayer::Update() {
    // The first frame is fetched even before Play; after that a paused player leaves the next one
    // in its slot.
    if (!decoding || (isPrepared && !isPlaying)) return;
    secondsToNextFrame = std::max(secondsToNextFrame - Time::UnscaledDelta(), double(-Time::Step));
    if (secondsToNextFrame > 0) return;

    if (const auto frame = decoding->TakeFrame()) {
        Bitmap picture(frame->width, frame->height);
        std::memcpy(static_cast<void*>(picture.pixels.data()), frame->rgba.data(),
                    picture.pixels.size() * sizeof(Color32));
        texture->SetPixels(std::move(picture));
        // Adding keeps the lateness: 0.01 seconds late, a frame of 0.04 waits only 0.03.
        secondsToNextFrame += frame->seconds;
        if (!std::exchange(isPrepared, true)) prepared();
    } else if (decoding->HasEnded()) {
        // Stops first, so that a handler of `failed` can call Prepare without having its new
        // decoding thrown away.
        Stop();
        failed();
    }
}

}  // namespace Engine

/*
 * Decodes the video track of an MP4 file into small RGBA pictures, looping at the end. Open sets
 * up the file and the decoder; after that, NextFrame takes pictures from the decoder, calls Feed
 * when it wants more data, and has Convert scale each result. The `givesUp` callback can end both
 * the reading and the decoding loop.
 */
#include "engine/render/VideoStream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <utility>

namespace {

constexpr int MostPixels = 1920 * 1088;
/// Pictures are scaled down to this on their longer side.
constexpr int LongestSide = 480;
constexpr int BytesPerPixel = 4;
/// The scaler writes whole vectors, so a row may spill this many bytes.
constexpr int SpillBytes = 64;

/// The file comes from the network, so it is read only as MP4, only with the usual codecs, and can name no other file.
class Mp4Stream final : public Engine::IVideoStream {
public:
    explicit Mp4Stream(std::function<bool()> givesUp) : givesUp(std::move(givesUp)) {}
    // These calls accept null pointers, so a stream whose Open failed halfway is cleaned up as
    // well.
    ~Mp4Stream() override {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&file);
    }

    bool Open(const std::string& path) {
        av_log_set_level(AV_LOG_QUIET);
        file = avformat_alloc_context();
        // FFmpeg polls this during blocking reads. It keeps a pointer to this object, which must
        // therefore stay at its address.
        file->interrupt_callback = {[](void* self) { return int(static_cast<Mp4Stream*>(self)->givesUp()); }, this};
        // FFmpeg frees its option strings itself, so they must come from its own allocator.
        file->protocol_whitelist = av_strdup("file");
        // The prefix keeps a colon in the path from being read as a protocol. On failure this call
        // frees the context and nulls `file`.
        if (avformat_open_input(&file, ("file:" + path).c_str(), av_find_input_format("mp4"), nullptr) < 0)
            return false;

        const AVCodec* decoder = nullptr;
        track = av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (track < 0) return false;
        codec = avcodec_alloc_context3(decoder);
        codec->codec_whitelist = av_strdup("h264,hevc,mpeg4,vp9");
        codec->max_pixels = MostPixels;
        return avcodec_parameters_to_context(codec, file->streams[track]->codecpar) >= 0 &&
               avcodec_open2(codec, decoder, nullptr) >= 0;
    }

    std::optional<Engine::VideoFrame> NextFrame() override {
        for (bool hasRewound = false; !givesUp();) {
            const int result = avcodec_receive_frame(codec, frame);
            if (result == 0) return Convert();
            if (result == AVERROR(EAGAIN)) {
                if (!Feed()) return {};
                continue;
            }
            // One rewind is allowed per call. A file that yields no picture even from its start
            // thus ends the stream instead of looping forever.
            if (result != AVERROR_EOF || std::exchange(hasRewound, true)) return {};
            av_seek_frame(file, track, 0, AVSEEK_FLAG_BACKWARD);
            // A drained decoder keeps reporting the end until it is flushed.
            avcodec_flush_buffers(codec);
        }
        return {};
    }

private:
    bool Feed() {
        // A failed read counts as the end of the file. The null packet makes the decoder hand out
        // the pictures it still holds before it reports the end.
        if (av_read_frame(file, packet) < 0) return avcodec_send_packet(codec, nullptr) >= 0;
        // Packets of other tracks, such as sound, are dropped and count as accepted.
        const bool accepted = packet->stream_index != track || avcodec_send_packet(codec, packet) >= 0;
        av_packet_unref(packet);
        return accepted;
    }

    std::optional<Engine::VideoFrame> Convert() {
        // A 1920x1080 picture shrinks by 0.25 to 480x270, while a smaller one is never enlarged.
        // The minimum of 1 keeps a very thin picture from losing a side.
        const double shrink = std::min(1.0, double(LongestSide) / std::max(frame->width, frame->height));
        const int width = std::max(int(frame->width * shrink), 1);
        const int height = std::max(int(frame->height * shrink), 1);
        // The scaler is reused until the picture's size or format changes, which can happen in
        // mid-stream.
        scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format), width, height,
                                      AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return {};

        const int rowBytes = width * BytesPerPixel;
        // A width of 270 needs 1080 bytes; with the spill that is 1144, rounded up to 1152.
        const int strides[4] = {FFALIGN(rowBytes + SpillBytes, SpillBytes)};
        std::vector<std::uint8_t> scaled(std::size_t(strides[0]) * std::size_t(height));
        std::uint8_t* const planes[4] = {scaled.data()};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);

        const double seconds = double(frame->pkt_duration) * av_q2d(file->streams[track]->time_base);
        // A missing duration of 0 becomes a sixtieth of a second, and no picture stays longer than
        // one second.
        Engine::VideoFrame converted{width, height, {}, std::clamp(seconds, 1.0 / 60, 1.0)};
        // Rows are copied from the last to the first, so the result starts with the bottom row,
        // and the padding is left behind.
        for (int row = height - 1; row >= 0; --row)
            std::copy_n(scaled.begin() + std::ptrdiff_t(row) * strides[0], rowBytes,
                        std::back_inserter(converted.rgba));
        return converted;
    }

    std::function<bool()> givesUp;
    AVFormatContext* file = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    int track = -1;
};

}  // namespace

extern "C" Engine::IVideoStream* BrawnexOpenVideo(const char* path, const std::function<bool()>* givesUp) {
    // The stream copies the callback, so the caller's need only last for this call. The caller
    // owns the returned stream; one that fails to open is deleted here.
    auto stream = std::make_unique<Mp4Stream>(*givesUp);
    return stream->Open(path) ? stream.release() : nullptr;
}

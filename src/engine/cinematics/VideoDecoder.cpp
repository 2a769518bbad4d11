/*
 * Reads pictures from a video file through FFmpeg. Open prepares the container and then the codec,
 * both kept in Parts. DecodeNext takes a picture from the codec and has FeedCodec hand it packets
 * for as long as it asks for more. The picture stays in the one shared frame, so Picture must be
 * called after a successful DecodeNext and before the next one.
 */
#include "engine/cinematics/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace tiptoe {
namespace {

/// Videos may have been downloaded, so only plain containers are read: a playlist could name other files.
constexpr const char* kAllowedContainers = "mov,matroska,yuv4mpegpipe";
constexpr int kMaxPixels = 4096 * 2304;
constexpr float kUsualFrameSeconds = 1.0f / 30;

}  // namespace

struct VideoDecoder::Parts {
    AVFormatContext* container = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    AVFrame* converted = av_frame_alloc();
    SwsContext* converter = nullptr;

    // Each of these calls accepts null, so Parts can be dropped after any step of opening has
    // failed.
    ~Parts() {
        sws_freeContext(converter);
        av_frame_free(&converted);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&container);
    }

    bool OpenContainer(const std::filesystem::path& file) {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", kAllowedContainers, 0);
        // The "file:" prefix keeps a colon in the path from being read as the name of another
        // protocol. On failure the call frees the container and sets it to null.
        const int opened = avformat_open_input(&container, ("file:" + file.string()).c_str(), nullptr, &options);
        // Opening leaves the options it did not use in the dictionary, so it is freed whether or
        // not the file opened.
        av_dict_free(&options);
        return opened >= 0 && avformat_find_stream_info(container, nullptr) >= 0;
    }

    bool OpenCodec() {
        const AVCodec* kind = nullptr;
        // Also picks the decoder, and is negative when there is no video stream or no decoder for
        // it.
        const int index = av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0);
        if (index < 0) return false;
        stream = container->streams[index];
        codec = avcodec_alloc_context3(kind);
        // Set before the codec opens, so that it refuses larger pictures from the first one on,
        // whatever size the file claims.
        codec->max_pixels = kMaxPixels;
        return avcodec_parameters_to_context(codec, stream->codecpar) >= 0 && avcodec_open2(codec, kind, nullptr) >= 0;
    }

    std::int64_t FirstStamp() const { return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time; }
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file) {
    // The level holds for the whole process, not only for this decoder.
    av_log_set_level(AV_LOG_QUIET);
    auto parts = std::make_unique<Parts>();
    if (!parts->OpenContainer(file) || !parts->OpenCodec()) return nullptr;
    // The constructor is private, which make_unique could not reach.
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(parts)));
}

VideoDecoder::VideoDecoder(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

VideoDecoder::~VideoDecoder() = default;

std::optional<float> VideoDecoder::DecodeNext() {
    int result = 0;
    // EAGAIN means that the codec needs more packets; several may go in before the first picture
    // comes out.
    while ((result = avcodec_receive_frame(parts->codec, parts->frame)) == AVERROR(EAGAIN)) {
        if (!FeedCodec()) return {};
    }
    if (result < 0) return {};
    // Counted even when the picture has a stamp, because Rewind goes by the count. Without a
    // stamp, picture 30 at 30 a second is due at 1 second.
    const int index = decodedCount++;
    const std::int64_t stamp = parts->frame->best_effort_timestamp;
    if (stamp == AV_NOPTS_VALUE) return index * FrameSeconds();
    // Stamps need not start at 0: with a first stamp of 500 and a time base of 1/1000, stamp 1500
    // is due at 1 second. The subtraction is done in double, as large stamps would lose their last
    // digits in a float.
    return static_cast<float>((static_cast<double>(stamp) - parts->FirstStamp()) * av_q2d(parts->stream->time_base));
}

// Hands over one packet of the video stream, passing over other streams and packets that the codec
// refuses. Once the codec has been told of the end, telling it again fails, and that ends
// DecodeNext.
bool VideoDecoder::FeedCodec() {
    while (av_read_frame(parts->container, parts->packet) >= 0) {
        const bool isPicture = parts->packet->stream_index == parts->stream->index;
        const bool taken = isPicture && avcodec_send_packet(parts->codec, parts->packet) >= 0;
        // Released on every turn, taken or not, since the next read reuses the packet.
        av_packet_unref(parts->packet);
        if (taken) return true;
    }
    // An empty packet makes the codec give up the pictures that it still holds.
    return avcodec_send_packet(parts->codec, nullptr) >= 0;
}

// The cached converter is reused while size and format stay the same, and replaced if they change
// within the video.
std::optional<Bitmap> VideoDecoder::Picture() {
    const AVFrame& frame = *parts->frame;
    AVFrame& converted = *parts->converted;
    parts->converter =
        sws_getCachedContext(parts->converter, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!parts->converter) return {};
    // The converter may write past the end of a row, so it gets a padded buffer of its own.
    if (converted.width != frame.width || converted.height != frame.height) av_frame_unref(&converted);
    if (sws_scale_frame(parts->converter, &converted, &frame) < 0) return {};

    Bitmap bitmap(frame.width, frame.height);
    // Copied row by row because rows of the converted frame may be padded: 10 pixels fill 40
    // bytes, but `linesize` can be larger.
    for (int y = 0; y < frame.height; ++y) {
        std::copy_n(converted.data[0] + y * converted.linesize[0], frame.width * 4, bitmap.At(0, y));
    }
    return bitmap;
}

float VideoDecoder::Duration() const {
    // An unknown duration is a negative number here, which becomes 0; 2500000 becomes 2.5 seconds.
    return static_cast<float>(std::max<std::int64_t>(parts->container->duration, 0)) / AV_TIME_BASE;
}

float VideoDecoder::FrameSeconds() const {
    const AVRational rate = parts->stream->avg_frame_rate;
    return rate.num > 0 && rate.den > 0 ? static_cast<float>(av_q2d(av_inv_q(rate))) : kUsualFrameSeconds;
}

void VideoDecoder::Rewind() {
    // A decoder that has read nothing is still at the start and needs no seek.
    if (decodedCount == 0) return;
    av_seek_frame(parts->container, parts->stream->index, parts->FirstStamp(), AVSEEK_FLAG_BACKWARD);
    // Drops pictures from before the seek, and lets a codec that was told of the end accept
    // packets again.
    avcodec_flush_buffers(parts->codec);
    decodedCount = 0;
}

}  // namespace tiptoe

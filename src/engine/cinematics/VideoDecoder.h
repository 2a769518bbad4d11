#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

namespace tiptoe {

/// Reads the pictures of a video file in order.
class VideoDecoder {
public:
    /// Nothing when the file is missing, damaged or holds no video.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file);
    ~VideoDecoder();

    /// Decodes the next picture and tells when it is due, in seconds. Nothing once no more can be read.
    std::optional<float> DecodeNext();
    /// The picture decoded last; nothing if its colours cannot be converted.
    std::optional<Bitmap> Picture();
    /// 0 when the file does not say.
    float Duration() const;
    /// For how long one picture is shown.
    float FrameSeconds() const;
    void Rewind();

private:
    struct Parts;
    explicit VideoDecoder(std::unique_ptr<Parts> parts);
    bool FeedCodec();

    std::unique_ptr<Parts> parts;
    int decodedCount = 0;
};

}  // namespace tiptoe

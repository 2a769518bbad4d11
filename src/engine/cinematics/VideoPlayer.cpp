/*
 * Plays a video into a texture by the real clock. Prepare opens the file and shows its first
 * picture, and OnUpdate then moves the time on and shows what has become due. The decoder runs one
 * picture ahead: `nextAt` is when the picture it holds is due, and is empty once the last one has
 * been shown.
 */
#include "engine/cinematics/VideoPlayer.h"

#include "engine/cinematics/VideoDecoder.h"
#include "engine/scene/Run.h"

namespace tiptoe {
namespace {

/// A video that decodes slower than it plays slows down, rather than the game.
constexpr int kMaxPicturesPerFrame = 4;

}  // namespace

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Property("file", &VideoPlayer::File, &VideoPlayer::SetFile);
    type.Field("targetTexture", &VideoPlayer::targetTexture);
    type.Field("loop", &VideoPlayer::loop).Field("autoPlay", &VideoPlayer::autoPlay);
    type.Property("isPlaying", &VideoPlayer::IsPlaying);
    type.Operation("Prepare", &VideoPlayer::Prepare).Operation("Play", &VideoPlayer::Play);
    type.Operation("Pause", &VideoPlayer::Pause).Operation("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnEnable() {
    if (autoPlay) Play();
}

void VideoPlayer::OnUpdate() {
    // Raised in an update rather than inside Prepare, so a caller can still add its listener
    // afterwards. The flag is cleared first, so a listener may call Prepare again.
    if (std::exchange(announcePrepared, false)) OnPrepared.Raise();
    if (!playing) return;
    time += Time::RealDelta();
    ShowDuePicture();
    // The last picture keeps its full time before the video loops or stops playing.
    if (!nextAt && time >= shownAt + decoder->FrameSeconds()) playing = loop && Restart();
}

void VideoPlayer::SetFile(std::string_view path) {
    Stop();
    file = path;
}

void VideoPlayer::Prepare() {
    Stop();
    if (file.empty()) return;
    decoder = VideoDecoder::Open(Run::Current().Options().contentFolder / file);
    // A file that opens but yields no picture counts as damaged too.
    if (!decoder || !Restart()) {
        Log::Warning("The video {} is missing or damaged", file);
        return Stop();
    }
    announcePrepared = true;
    playing = autoPlay;
}

void VideoPlayer::Play() {
    if (!decoder) {
        Prepare();
    } else if (!nextAt && !playing) {
        // A video that has shown its last picture starts over; one paused earlier goes on from
        // where it was.
        Restart();
    }
    // Comes after Prepare, which sets `playing` from `autoPlay`.
    playing = IsPrepared();
}

void VideoPlayer::Stop() {
    decoder.reset();
    playing = announcePrepared = false;
}

float VideoPlayer::Duration() const { return decoder ? decoder->Duration() : 0; }

bool VideoPlayer::Restart() {
    decoder->Rewind();
    nextAt = decoder->DecodeNext();
    if (!nextAt) return false;
    // Starts from the first picture's own time, so it is due at once even if that is not 0.
    time = *nextAt;
    ShowDuePicture();
    return true;
}

void VideoPlayer::ShowDuePicture() {
    for (int count = 0; nextAt && *nextAt <= time; ++count) {
        if (count == kMaxPicturesPerFrame) {
            // Gives up the time it is behind. With pictures 0.1 seconds apart, 0 shown last and
            // the time at 1, it shows those up to 0.4 and sets the time back to 0.4.
            time = shownAt;
            return;
        }
        // Must be fetched before DecodeNext below replaces the frame. Without a texture the
        // conversion is left out, but the video still moves on.
        std::optional<Bitmap> picture = targetTexture ? decoder->Picture() : std::nullopt;
        if (picture) targetTexture->SetPixels(std::move(*picture));
        shownAt = *std::exchange(nextAt, decoder->DecodeNext());
    }
}

}  // namespace tiptoe

#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class VideoDecoder;

/// Shows the pictures of a video file on a texture, in real time and without sound.
class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    const std::string& File() const { return file; }
    /// Stops and changes the video. A relative path starts at the content folder.
    void SetFile(std::string_view path);

    /// Opens the file and shows its first picture. A missing or damaged one is logged, and nothing more happens.
    void Prepare();
    /// Prepares if need be, then plays on; from the start once it has ended.
    void Play();
    void Pause() { playing = false; }
    /// Closes the file.
    void Stop();

    bool IsPrepared() const { return decoder != nullptr; }
    bool IsPlaying() const { return playing; }
    /// In seconds; 0 until it is prepared.
    float Duration() const;

    /// Raised in the next update after a preparation has succeeded.
    Event<> OnPrepared;

    /// Takes the size of the video.
    Asset<Texture> targetTexture;
    bool loop = false;
    /// Plays when it is switched on and whenever it is prepared.
    bool autoPlay = false;

private:
    /// Shows the first picture; false if there is none.
    bool Restart();
    void ShowDuePicture();

    std::string file;
    std::unique_ptr<VideoDecoder> decoder;
    bool playing = false, announcePrepared = false;
    float time = 0;
    /// When the picture on show was due, and when the one waiting in the decoder is.
    float shownAt = 0;
    std::optional<float> nextAt;
};

}  // namespace tiptoe

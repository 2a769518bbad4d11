/*
 * Silences what is playing and later resumes just that. Pause sends each source through Hold,
 * which remembers in `held` those it really stopped, and UnPause works from that list and empties
 * it. Videos and the water are not remembered there: they get a direct call each way.
 */
#include "core/services/Audio_Pause.h"

#include "engine/audio/AudioSource.h"
#include "engine/cinematics/VideoPlayer.h"
#include "engine/scene/Find.h"

namespace tiptoe {

void Audio_Pause::Describe(Type<Audio_Pause>& type) {
    type.Field("audioSources", &Audio_Pause::audioSources).Field("videoPlayers", &Audio_Pause::videoPlayers);
    type.Field("sourceSpeakers", &Audio_Pause::sourceSpeakers);
    type.Property("isPlayingSpeakers", [](Audio_Pause& self) { return self.held.Contains(self.sourceSpeakers); });
    type.Operation("SetPauseSources", &Audio_Pause::SetPauseSources);
    type.Operation("Pause", &Audio_Pause::Pause).Operation("UnPause", &Audio_Pause::UnPause);
    type.Operation("SearchSources", &Audio_Pause::SearchSources);
}

// Looked up once, so a water that appears after this start is not paused.
void Audio_Pause::OnStart() { fillingWater = Find<PausableWater>(); }

void Audio_Pause::Pause() {
    // Content may leave the list out to mean whatever is sounding at the time.
    if (audioSources.empty()) {
        for (AudioSource* source : FindAll<AudioSource>()) Hold(source);
    }
    for (const Ref<AudioSource>& source : audioSources) Hold(source);
    for (const Ref<VideoPlayer>& video : videoPlayers) {
        if (video) video->Pause();
    }
    // If the speakers were already held above, they no longer count as playing and are not entered
    // twice.
    Hold(sourceSpeakers);
    if (fillingWater) fillingWater->PauseAudioWater();
}

void Audio_Pause::UnPause() {
    for (const Ref<AudioSource>& source : held) {
        if (source) source->UnPause();
    }
    // Emptied so that a second UnPause does not resume sources that were paused for another reason
    // since.
    held.clear();
    for (const Ref<VideoPlayer>& video : videoPlayers) {
        if (video) video->Play();
    }
    if (fillingWater) fillingWater->UnPauseAudioWater();
}

void Audio_Pause::SearchSources() {
    const List<AudioSource*> found = FindAll<AudioSource>();
    // Replaces the configured list. Once it has entries, Pause no longer searches the scene, so
    // sources created later are left out until the next search.
    audioSources.assign(found.begin(), found.end());
}

void Audio_Pause::Hold(const Ref<AudioSource>& source) {
    if (!source || !source->IsPlaying()) return;
    source->Pause();
    held.push_back(source);
}

}  // namespace tiptoe

#pragma once

#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/time/Tween.h"

namespace tiptoe {

/// Tweens written in content, which code and event lists start and stop by id.
class TweenPlayer : public Component {
public:
    static void Describe(Type<TweenPlayer>& type);

    /// Plays every tween with that id from its start, and stops others that change the same channels.
    void Restart(std::string_view id);
    void Kill(std::string_view id) { Tween::KillAll(*this, id); }

    void OnEnable() override;
    void OnDisable() override;
    void OnCheckContent() override { Bind(); }

private:
    struct Entry {
        static void Describe(Type<Entry>& type);

        std::string id;
        /// Named as in a clip.
        std::string channel = "self.scale";
        /// Without one it starts from the rest pose.
        std::optional<ChannelValue> from;
        ChannelValue to;
        float duration = 1, delay = 0;
        Ease ease = Ease::OutQuad;
        int loops = 1;
        bool yoYo = false, realTime = false, playOnEnable = false;
        EventList onComplete;

        int slot = Rig::kMissing;
        Tween running;
    };

    void Bind();
    void Start(Entry& entry);

    std::vector<Entry> tweens;
    Rig rig;
    bool bound = false;
};

}  // namespace tiptoe

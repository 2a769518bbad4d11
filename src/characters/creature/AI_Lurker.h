#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Layers.h"

namespace tiptoe {

class AIGetRandomPoint;
class AudioSource;
class FP_Control;
class NavAgent;
class PhraseGroup;

/// The creature's brain: it roams, pursues a player it has seen, and sends one it catches home to wake up.
class AI_Lurker : public Component {
public:
    static void Describe(Type<AI_Lurker>& type);

    void OnStart() override;
    void OnUpdate() override;
    void OnCheckContent() override;

    void CancelWakeUp();
    void LoadLevelA();

private:
    bool DetectPlayer(const Object& target) const;
    void PursuitTarget();
    void Roam();
    void SetNewPoint();

    Ref<NavAgent> agent;
    Ref<Object> targetTransform;
    Ref<FP_Control> _FP_Control;
    Ref<PhraseGroup> playerPhraseGroup;
    Ref<AudioSource> _source;
    Ref<AIGetRandomPoint> _AIGetRandomPoint;
    EventList catchEvent;
    LayerMask layerMask;
    float radiusRayCast = 15, catchDistance = 1.5f;
    /// How long the pursuit outlasts the sight of him, and what is left of that.
    float timerPursuitTarget = 3, currentTimeTimer = 0;
    Vec3 currentTargetPosition{0};
    float idleTime = 0;
    bool detectPlayer = false, isPlayed = false, sayPhraseMom = false, isCatch = false;
};

}  // namespace tiptoe

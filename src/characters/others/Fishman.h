#pragma once

#include "characters/others/Walker.h"
#include "core/services/SceneInstance.h"

namespace tiptoe {

class CharacterController;
class EventMaganger;

/// The neighbour. He fishes at the lake, and runs home from a player who has got out and comes his way.
class Fishman : public Walker {
public:
    static void Describe(Type<Fishman>& type);
    /// Null in a scene without him.
    static Fishman* Instance();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    void ToggleIsPlayerEscape(bool escaped) { isPlayerEscape = escaped; }

    Ref<EventMaganger> eventManager;
    /// The player's.
    Ref<CharacterController> characterController;
    float distanceToPlayer = 100, distancePlayerToHouse = 0;
    /// He has started fishing.
    bool isGameStarted = false;
    /// He does nothing at all without it.
    bool isPlayerEscape = true;

private:
    static inline SceneInstance<Fishman> instance;
    Ref<Object> targetPlayer, transformFishman, transformHouse;
    bool isNeedHideInHouse = false;
};

}  // namespace tiptoe

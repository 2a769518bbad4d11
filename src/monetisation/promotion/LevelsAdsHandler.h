#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class CrossPromoController;
class ScrollView;

/// Puts an in-house slot into a scrolling list as one of at most three tiles, each showing its own entry, and keeps
/// it out of the list until it has something to show.
class LevelsAdsHandler : public Component {
public:
    static void Describe(Type<LevelsAdsHandler>& type);
    static constexpr int kTiles = 3;

    void OnCreate() override;
    void OnUpdate() override;

    int GetIndex() const { return InhouseIndex; }
    static int GetUniqueIndex();

    int InhouseIndex = -1;
    bool useVideo = false;

private:
    Ref<ScrollView> m_ScrollRect;
    Ref<CrossPromoController> m_ScrollViewAdd;
    Ref<Object> content;
    int SiblingIndex = 0;
    bool placed = false;
};

}  // namespace tiptoe

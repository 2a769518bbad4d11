#pragma once

#include "engine/base/List.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace tiptoe {

class Image;

/// The tabs of the shop: one panel shows at a time, and its tab looks chosen.
class IApCategorize : public Component {
public:
    static void Describe(Type<IApCategorize>& type);

    void OnStart() override { ActivePanelsAccordingly(0); }

    void ActivePanelsAccordingly(int i);
    void MakeSelectorButton(int ButtonIndex);

private:
    List<Ref<Object>> PanelsFor_InApps;
    List<Ref<Image>> AllSelectorButtons;
    Asset<Sprite> SelectorSprite, UnSelectorSprite;
    Color SelectorColor, UnSelectorColor;
};

/// Asks nothing: consent has no panel in this game.
class GDPRScript : public Component {
public:
    static void Describe(Type<GDPRScript>&) {}
};

}  // namespace tiptoe

#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Text;

/// The choice of act: the house by day, by night or in snow.
class Acts : public Component {
public:
    static void Describe(Type<Acts>& type);

    /// 1 to 3. Covers the screen and opens that act's level, unless it is this one.
    void SetAct(int number);
    Sequence LoadSceneAsync();

private:
    Ref<Text> act1, act2, act3;
    int currentSceneAct = 0;
    std::string sceneName;
};

}  // namespace tiptoe

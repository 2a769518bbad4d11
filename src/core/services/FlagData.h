/*
 * Groups the button, marker objects, picture and language name of one flag and describes each
 * under its member name.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"

namespace tiptoe {

/// One language's flag in the main menu.
struct FlagData {
    static void Describe(Type<FlagData>& type) {
        type.Field("Button", &FlagData::Button).Field("Outlines_OnFlags", &FlagData::Outlines_OnFlags);
        type.Field("TickMarkOnFlag", &FlagData::TickMarkOnFlag)
            .Field("ImageOfFlagSelected", &FlagData::ImageOfFlagSelected);
        type.Field("NameOfLanguage", &FlagData::NameOfLanguage);
    }

    // The type needs its namespace here, because the member of the same name hides it inside the
    // struct.
    Ref<tiptoe::Button> Button;
    Ref<Object> Outlines_OnFlags, TickMarkOnFlag;
    Asset<Sprite> ImageOfFlagSelected;
    std::string NameOfLanguage;
};

}  // namespace tiptoe

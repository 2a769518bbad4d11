/*
 * Enters the interface's component types, from canvases and layouts to controls and sprite
 * renderers, and its sprite asset type into the type registry that the caller passes in.
 */
#include "engine/ui/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/EventTrigger.h"

namespace tiptoe {

// Keeps no state of its own. A new component type needs both its header above and a place in one
// of these lists.
void RegisterUiTypes(TypeRegistry& types) {
    types.Add<Canvas, CanvasGroup, Widget, Image, Text, RowLayout, ColumnLayout, GridLayout, AspectRatioFitter>();
    types.Add<CameraView>();
    types.Add<Button, Toggle, Slider, Dropdown, InputField, ScrollView, EventTrigger, SpriteRenderer>();
    types.AddAssets<Sprite>();
}

}  // namespace tiptoe

/*
 * Adds the canvas system's components, controls, layouts and text types to the type registry in a
 * single call, and finishes with the canvas abbreviations. Each type's own Describe, where shown
 * here, names the fields and methods that content can reach.
 */
#include "engine/canvas/RegisterTypes.h"

#include "engine/canvas/Abbreviations.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectClip.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Pager.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/GraphicShadow.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/layout/AspectRatioFitter.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/pointer/CanvasRaycaster.h"
#include "engine/canvas/pointer/EventTrigger.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Label.h"
#include "engine/canvas/text/TextSettings.h"

namespace engine {

void RegisterCanvasTypes() {
    // The list is alphabetical; keep it so, and a forgotten type is easy to spot. Control and
    // RectComponent are absent because they only serve as bases: Button, for one, takes in
    // Control's fields through Base<Control>() in its Describe.
    Types::Add<AspectRatioFitter>();
    Types::Add<Button>();
    Types::Add<Canvas>();
    Types::Add<CanvasGroup>();
    Types::Add<CanvasRaycaster>();
    Types::Add<CanvasScaler>();
    Types::Add<EventTrigger>();
    Types::Add<Font>();
    Types::Add<GraphicOutline>();
    Types::Add<GraphicShadow>();
    Types::Add<GridLayout>();
    Types::Add<HorizontalLayout>();
    Types::Add<Image>();
    Types::Add<Label>();
    Types::Add<LayoutElement>();
    Types::Add<Pager>();
    Types::Add<RawImage>();
    Types::Add<RectClip>();
    Types::Add<RectTransform>();
    Types::Add<ScrollView>();
    Types::Add<SizeFitter>();
    Types::Add<Slider>();
    Types::Add<TextSettings>();
    Types::Add<Toggle>();
    Types::Add<ToggleGroup>();
    Types::Add<VerticalLayout>();
    // Comes last, when all the types above have been added.
    AddCanvasAbbreviations();
}

}  // namespace engine

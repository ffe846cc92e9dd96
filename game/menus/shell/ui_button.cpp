/*
 * Recolours and refits a button's layers. Start fits them at once and again a frame later, and
 * each fit ends by applying the interactable state, so the colours and the Button widget follow
 * the field that Describe binds.
 */
#include "game/menus/shell/ui_button.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"

REGISTER_COMPONENT(UiButton);

namespace {

// In the order of Colors, since SetButtonInteractable pairs the two by index.
constexpr std::array LAYERS{"Base/TopShine", "Base/Bright", "Base/Base", "Base/BottomShadow"};

} // namespace

void UiButton::Describe(Fields& fields) {
    fields("initializeInteractable", interactable);
    fields("outlineThickness", outlineThickness);
    fields("activeColors", activeColors);
    fields("inactiveColors", inactiveColors);
}

void UiButton::SetButtonInteractable(bool value) {
    interactable = value;
    const Colors& colors = interactable ? activeColors : inactiveColors;
    for (size_t layer = 0; layer < LAYERS.size(); ++layer) Object().Get<Graphic>(LAYERS[layer]).SetColor(colors[layer]);
    Object().Get<Button>().SetInteractable(interactable);
}

void UiButton::UpdateImages() {
    RectTransform& base = Object().Get<RectTransform>("Base");
    base.SetOffsetMin(Vec2(outlineThickness));
    base.SetOffsetMax(Vec2(-outlineThickness));

    // A button 194 high gives a stretch of 2, and the bright band then sits at 2 * -0.4742 * 97,
    // about -92.
    const float stretch = Object().Get<RectTransform>().GetSize().y / DEFAULT_HEIGHT;
    for (const char* layer : {"TopShine", "BottomShadow", "Bright"})
        base.Object().Child(layer).SetLocalScale({1, stretch, 1});
    RectTransform& bright = base.Object().Get<RectTransform>("Bright");
    bright.SetAnchoredPosition({bright.GetAnchoredPosition().x, stretch * BRIGHT_PART_RELATIVE_Y * DEFAULT_HEIGHT});
    SetButtonInteractable(interactable);
}

void UiButton::Start() {
    UpdateImages();
    StartRoutine(FitOnceLaidOut());
}

Routine UiButton::FitOnceLaidOut() {
    // By the next frame a layout may have changed the height that the stretch is taken from.
    co_await NextFrame();
    UpdateImages();
}

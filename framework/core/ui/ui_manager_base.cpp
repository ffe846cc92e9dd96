/*
 * Keeps the screens below one canvas shown, hidden and stacked. Start registers the listeners and,
 * at the top of the scene, the main manager. Each Init event then finds the canvas, hides its
 * screens and empties the stack, so lookups give null before the first one. Changes by path or by
 * class come down to the Show or Hide that takes an element, which changes the group, calls the
 * hook and updates the stack. At the End event the stacked elements get their OnHide, while their
 * groups stay as they are.
 */
#include "framework/core/ui/ui_manager_base.h"

#include "engine/app/engine.h"
#include "engine/core/app_static.h"
#include "engine/platform/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/input/ui_input.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/input/input.h"
#include "framework/core/ui/overlays/no_internet_overlay.h"
#include "framework/core/ui/safe_area_ui_element.h"

#include <fmt/core.h>

namespace {

constexpr float BASE_DPI = 160; // up to which the drag threshold stays as it is

AppStatic<Ref<UiManagerBase>> mainManager;

void ReportMissingData(const UiElement& element, std::string_view hook) {
    Log::Error(fmt::format("UI element \"{}\" requires data passed to its {}", element.Object().Name(), hook));
}

// An exception from a hook is logged here, so that Hide still goes on to hide the group and clear
// the stack entry.
void TellHidden(UiElement& element, const UiData& data) {
    try {
        if (data) return data.Hide(element);
        if (element.OnHideRequiresData()) ReportMissingData(element, "OnHide");
        element.OnHide();
    } catch (const std::exception& exception) {
        Log::Error(fmt::format("Error hiding UI element \"{}\": {}", element.Object().Name(), exception.what()));
    }
}

} // namespace

UiManagerBase& UiManagerBase::Main() {
    return **mainManager;
}

bool UiManagerBase::HasMain() {
    return bool(*mainManager);
}

bool UiManagerBase::CanStartGame() {
    if (HitTest(Engine::Input().PointerPosition())) return false;
    if (Input::GetTouchCount() > 0 && HitTest(Input::GetTouch(0).position) && UiInput::GetSelected()) return false;
    return !NoInternetOverlay::Exists() || NoInternetOverlay::Instance().CanStartGame();
}

UiElement* UiManagerBase::Show(std::string_view objectName, bool fade, bool animated, float fadeSpeed, UiData data) {
    UiElement* element = FindElement(objectName);
    return element ? &Show(*element, fade, animated, fadeSpeed, std::move(data)) : nullptr;
}

UiElement* UiManagerBase::Hide(std::string_view objectName, bool fade, bool animated, float fadeSpeed, UiData data) {
    UiElement* element = FindElement(objectName);
    return element ? &Hide(*element, fade, animated, fadeSpeed, std::move(data)) : nullptr;
}

UiElement& UiManagerBase::Show(UiElement& element, bool fade, bool animated, float fadeSpeed, UiData data) {
    // Comes before the hook, so that OnShow finds the object active.
    Ui::Show(element.Group(), fade, animated, fadeSpeed);
    if (data) {
        data.Show(element);
    } else {
        if (element.OnShowRequiresData()) ReportMissingData(element, "OnShow");
        element.OnShow();
    }
    PushToStack(element);
    return element;
}

UiElement& UiManagerBase::Hide(UiElement& element, bool fade, bool animated, float fadeSpeed, UiData data) {
    if (!Ui::IsActive(element.Object())) return element;
    TellHidden(element, data);
    Ui::Hide(element.Group(), fade, animated, fadeSpeed);
    RemoveFromStack(element);
    return element;
}

Camera* UiManagerBase::GetUiCamera() const {
    return canvas ? canvas->GetCamera() : nullptr;
}

void UiManagerBase::HideEverything(const Canvas& canvas) {
    HideElementsIn(canvas.Object());
}

// A plain object that gathers screens, such as a folder of pop-ups, is looked into.
void UiManagerBase::HideElementsIn(const SceneObject& parent) {
    for (const SceneObject* child : std::vector(parent.Children())) {
        // Goes straight to the group, so no hooks run and the stack is untouched. Elements nested
        // in this one are not visited, as they vanish with it.
        if (const auto* element = child->Find<UiElement>())
            Ui::MakeInvisible(element->Group());
        else
            HideElementsIn(*child);
    }
}

void UiManagerBase::PushToStack(UiElement& element) {
    if (std::ranges::count(stack, &element, &Ref<UiElement>::Get) == 0) stack.emplace_back(element);
}

void UiManagerBase::RemoveFromStack(const UiElement& element) {
    std::erase(stack, &element);
}

void UiManagerBase::InitDragThreshold() {
    // Kept from the first call, since later ones would read the scaled value back. With a default
    // of 10, 480 dpi gives 480 * 10 / 160 = 30, while 120 dpi gives 7, which the maximum lifts to
    // 10.
    if (defaultPixelDragThreshold == 0) defaultPixelDragThreshold = UiInput::GetDragThreshold();
    const float scaled = Engine::GetHost().GetScreen().dpi * float(defaultPixelDragThreshold) / BASE_DPI;
    UiInput::SetDragThreshold(std::max(defaultPixelDragThreshold, Math::FloorToInt(scaled)));
}

void UiManagerBase::AdjustSafeAreaElements() {
    // Adjust adds the insets on every call, so a second Init event must not repeat it.
    if (std::exchange(safeAreaElementsAdjusted, true)) return;
    for (SafeAreaUiElement* element : canvas->Object().FindAllInChildren<SafeAreaUiElement>()) element->Adjust();
}

void UiManagerBase::CheckMain() {
    // A manager with a parent does not become main.
    if (Object().Parent()) return;
    if (HasMain()) return Log::Error("Two UI managers qualify for main");
    *mainManager = this;
}

void UiManagerBase::Start() {
    CheckMain();
    EventManager::AddListener<Events::Core::Init>(this, &UiManagerBase::OnInit);
    EventManager::AddListener<Events::Core::End>(this, &UiManagerBase::OnEnd);
    // Comes last, so that a listener the subclass adds for the same event is registered after the
    // base's.
    Init();
}

void UiManagerBase::OnInit() {
    StopAllRoutines();
    canvas = Object().Get<Canvas>("Canvas");
    // The cached elements may belong to an earlier canvas.
    found.clear();
    AdjustSafeAreaElements();
    HideEverything(*canvas);
    // HideEverything bypasses Hide, so the entries are still there.
    stack.clear();
    InitDragThreshold();
}

void UiManagerBase::OnEnd() {
    // Walks a copy, since a hook may hide its element and so erase it from the stack.
    for (const Ref<UiElement>& element : std::vector(stack)) {
        if (element) Log::Guard([&] { element->OnHide(); });
    }
}

void UiManagerBase::InvokeWith(std::string_view methodName, const std::vector<std::any>& arguments) {
    if (!CallAction(methodName, arguments)) Log::Error(fmt::format("UI method \"{}\" not found", methodName));
}

UiElement* UiManagerBase::FindElement(std::string_view objectName) const {
    const SceneObject* object = canvas ? canvas->Object().FindChild(objectName) : nullptr;
    UiElement* element = object ? object->Find<UiElement>() : nullptr;
    // Before the first Init event there is no canvas, and any path is reported as not found.
    if (!element)
        Log::Error(fmt::format("UI object \"{}\" {}", objectName, object ? "is not a UiElement" : "not found"));
    return element;
}

SceneObject* UiManagerBase::CanvasObject() const {
    return canvas ? &canvas->Object() : nullptr;
}

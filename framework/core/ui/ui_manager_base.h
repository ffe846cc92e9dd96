// The base of the UI manager. It owns the child "Canvas", hides every screen on it at each Events::Core::Init, shows
// and hides screens by class, path or element, and keeps the stack of those that are shown.
//
// Framework code reaches the game's manager by commands, which are the actions that the subclass describes:
//
//     fields.Action("ShowMessage", this, &UiManager::ShowMessage);
//     UiManagerBase::Main().Invoke("ShowMessage", std::string("No store"));
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/ui/ui.h"
#include "framework/core/ui/ui_data.h"

#include <map>
#include <typeindex>

class Camera;
class Canvas;

class UiManagerBase : public Component {
public:
    // The first manager that started at the top of the scene. Throws when there is none.
    static UiManagerBase& Main();
    static bool HasMain();

    // False while the pointer is on the interface, or a required connection is missing.
    static bool CanStartGame();

    // By class. All give null, silently, when the canvas holds no T or has not been set up yet.
    template <class T>
    T* Get() const;
    template <class T>
    T* Show(bool fade, bool animated, float fadeSpeed = 1) {
        return Apply<T>(&UiManagerBase::Show, fade, animated, fadeSpeed, {});
    }
    template <class T>
    T* Show(bool fade, bool animated, float fadeSpeed, const typename T::ShowData& data) {
        return Apply<T>(&UiManagerBase::Show, fade, animated, fadeSpeed, data);
    }
    template <class T>
    T* Hide(bool fade, bool animated, float fadeSpeed = 1) {
        return Apply<T>(&UiManagerBase::Hide, fade, animated, fadeSpeed, {});
    }
    template <class T>
    T* Hide(bool fade, bool animated, float fadeSpeed, const typename T::HideData& data) {
        return Apply<T>(&UiManagerBase::Hide, fade, animated, fadeSpeed, data);
    }
    template <class T>
    bool IsActive() const {
        const T* element = Get<T>();
        return element && Ui::IsActive(element->Object());
    }
    template <class T>
    static bool IsElementOfType(const UiElement& element) {
        return dynamic_cast<const T*>(&element) != nullptr;
    }

    // By its path below the canvas. Null, with an error, when that is no element.
    UiElement* Show(std::string_view objectName, bool fade, bool animated, float fadeSpeed = 1, UiData data = {});
    UiElement* Hide(std::string_view objectName, bool fade, bool animated, float fadeSpeed = 1, UiData data = {});

    // Showing what is shown runs its hook again and leaves its place in the stack. Hiding what is hidden does nothing.
    UiElement& Show(UiElement& element, bool fade, bool animated, float fadeSpeed = 1, UiData data = {});
    UiElement& Hide(UiElement& element, bool fade, bool animated, float fadeSpeed = 1, UiData data = {});

    // Runs a command. The arguments must have exactly the types of its parameters.
    template <class... Arguments>
    void Invoke(std::string_view methodName, Arguments... arguments) {
        InvokeWith(methodName, {std::any(std::move(arguments))...});
    }

    Camera* GetUiCamera() const;

protected:
    // The subclass's set-up, once. Its listener for Events::Core::Init runs after the base's.
    virtual void Init() {}

    static void HideEverything(const Canvas& canvas);
    static void HideElementsIn(const SceneObject& parent);
    void PushToStack(UiElement& element);
    void RemoveFromStack(const UiElement& element);
    void InitDragThreshold();
    void AdjustSafeAreaElements();
    void CheckMain();

    Ref<Canvas> canvas;
    std::vector<Ref<UiElement>> stack; // first shown first

private:
    using Change = UiElement& (UiManagerBase::*)(UiElement&, bool, bool, float, UiData);

    void Start() final;
    void OnInit();
    void OnEnd();
    void InvokeWith(std::string_view methodName, const std::vector<std::any>& arguments);
    UiElement* FindElement(std::string_view objectName) const;
    SceneObject* CanvasObject() const;

    template <class T>
    T* Apply(Change change, bool fade, bool animated, float fadeSpeed, UiData data) {
        T* element = Get<T>();
        if (element) (this->*change)(*element, fade, animated, fadeSpeed, std::move(data));
        return element;
    }

    int defaultPixelDragThreshold = 0;
    bool safeAreaElementsAdjusted = false;
    mutable std::map<std::type_index, Ref<Component>> found; // so that asking every frame is cheap
};

template <class T>
T* UiManagerBase::Get() const {
    const SceneObject* root = CanvasObject();
    if (!root) return nullptr;
    Ref<Component>& known = found[typeid(T)];
    if (!known) known = root->FindInChildren<T>();
    return static_cast<T*>(known.Get());
}

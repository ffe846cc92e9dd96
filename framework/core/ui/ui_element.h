// The base of every screen, pop-up and HUD element. The UI manager shows and hides its canvas group and calls the
// hooks. One that is shown with data says which:
//
//     class BossBar final : public UiElement, public ShownWith<float> {
//         void OnShow(const float& health) override;
//     };
//     uiManager.Show<BossBar>(false, true, 1, 0.5f);    // any other kind of data does not compile
#pragma once

#include "engine/scene/component.h"

class CanvasGroup;

class UiElement : public Component {
public:
    // These two are not called when there is data: ShownWith and HiddenWith hear that instead.
    virtual void OnShow() {}
    virtual void OnHide() {}
    // True when it has used up a press of the back key.
    virtual bool HandleBackButton() { return false; }
    // When true, showing or hiding it without data logs an error.
    virtual bool OnShowRequiresData() const { return false; }
    virtual bool OnHideRequiresData() const { return false; }

    // The group on its object, which is added if data gave it none.
    CanvasGroup& Group() const;
};

// Marks an element that takes data of some kind.
class UiDataTaker {
protected:
    virtual ~UiDataTaker() = default;
};

template <class Data>
class ShownWith : public virtual UiDataTaker {
public:
    using ShowData = Data;
    virtual void OnShow(const Data& data) = 0;
};

template <class Data>
class HiddenWith : public virtual UiDataTaker {
public:
    using HideData = Data;
    virtual void OnHide(const Data& data) = 0;
};

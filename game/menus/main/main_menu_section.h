// The base of a tab page of the main menu. A page is never deactivated: it hides by its own canvas, which is cheap to
// switch, and comes back where it was scrolled to. Its object needs a Canvas and a CanvasGroup, and may have a child
// "Scroll View".
#pragma once

#include "engine/scene/component.h"

class CanvasGroup;
class Mask;
class ScrollView;

class MainMenuSection : public Component {
public:
    static void SetShowing(CanvasGroup& group, bool showing);

    // Once, as the main menu is created. An override calls this one.
    virtual void Init();
    // For tutorials, which point at places in the page.
    virtual void SetScrollsLocked(bool /*locked*/) {}
    // Its tab has been pressed while it was showing.
    virtual void OnSecondPress() {}

    void SetShowing(bool showing);
    bool IsShowing() const;
    // Refreshes a page that has stayed current through a run.
    void ForceUpdateData(bool showing);

protected:
    // An override of these three calls the base's, which keep the scroll position.
    virtual void OnFirstShow() { InitScrollPosition(); }
    virtual void OnShow();
    virtual void OnHide();
    // 1 is the top and 0 the bottom.
    virtual float GetInitialScrollPosition() { return 1; }
    void InitScrollPosition();

    bool firstShow = true;
    float lastScrollPosition = 1;
    Ref<ScrollView> scroll;

private:
    void FindScroll();

    std::vector<Ref<Mask>> masks;
};

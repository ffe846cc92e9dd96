/*
 * Shows and hides a page through its canvas, alpha, input and scale, while its object stays
 * active. SetShowing compares the request with IsShowing, and so calls OnShow and OnHide only on a
 * change. Between the two, lastScrollPosition holds the place to come back to. The group's
 * blocksInput doubles as the record of whether the page is showing.
 */
#include "game/menus/main/main_menu_section.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/widgets/scroll_view.h"

REGISTER_COMPONENT(MainMenuSection);

void MainMenuSection::SetShowing(CanvasGroup& group, bool showing) {
    Tween::KillAll(group);
    if (auto* canvas = group.Object().Find<Canvas>()) canvas->SetEnabled(showing);
    group.SetAlpha(showing ? 1 : 0);
    group.blocksInput = showing;
    group.Object().SetLocalScale(showing ? 1 : 0);
}

void MainMenuSection::Init() {
    Object().Get<CanvasGroup>().blocksInput = false;
    for (Mask* mask : Object().FindAllInChildren<Mask>(Search::ACTIVE_ONLY)) masks.emplace_back(mask);
}

void MainMenuSection::SetShowing(bool showing) {
    const bool wasShowing = IsShowing();
    Object().SetActive(true);
    // Saves the scroll position while the page is still at full scale and its canvas enabled.
    if (wasShowing && !showing) OnHide();
    SetShowing(Object().Get<CanvasGroup>(), showing);
    if (showing && !wasShowing) {
        // The first show sets lastScrollPosition to the initial position, which OnShow then
        // applies, so it has to run first.
        if (std::exchange(firstShow, false)) OnFirstShow();
        OnShow();
    }

    for (const Ref<Mask>& mask : masks)
        if (mask) mask->SetEnabled(showing);
    FindScroll();
    if (scroll) scroll->SetEnabled(showing);
}

bool MainMenuSection::IsShowing() const {
    // Before the first show the answer is false, whatever the group's flag says.
    return !firstShow && Object().Get<CanvasGroup>().blocksInput;
}

void MainMenuSection::ForceUpdateData(bool showing) {
    if (showing) OnShow();
}

void MainMenuSection::OnShow() {
    if (scroll) scroll->SetVerticalPosition(lastScrollPosition);
}

void MainMenuSection::OnHide() {
    if (!scroll) return;
    lastScrollPosition = scroll->GetVerticalPosition();
    scroll->StopMotion();
}

void MainMenuSection::InitScrollPosition() {
    FindScroll();
    if (!scroll) return;
    lastScrollPosition = GetInitialScrollPosition();
    scroll->SetVerticalPosition(lastScrollPosition);
}

void MainMenuSection::FindScroll() {
    if (const SceneObject* child = Object().FindChild("Scroll View")) scroll = child->Find<ScrollView>();
}

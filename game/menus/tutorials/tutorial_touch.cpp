/*
 * Moves the hand along an endless path for as long as the component is enabled. OnPlay notes the
 * hand's position before the tween moves it, and OnDisable returns the hand there.
 */
#include "game/menus/tutorials/tutorial_touch.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/ui/ui.h"

REGISTER_COMPONENT(TutorialTouch);

namespace {

constexpr float LAP_DURATION = 2; // real seconds
// In quarters of the loop's size.
constexpr Vec2 FIGURE_OF_EIGHT[] = {{1, 1}, {2, 0}, {1, -1}, {0, 0}, {-1, 1}, {-2, 0}, {-1, -1}, {0, 0}};

} // namespace

void TutorialTouch::OnCreate() {
    for (CanvasGroup* group : Object().FindAllInChildren<CanvasGroup>())
        group->blocksInput = group->interactable = false;
}

void TutorialTouch::OnPlay() {
    Ui::Show(Object().Get<CanvasGroup>(), true, false);
    SceneObject& touch = Object().Child("Touch");
    Tween::KillAll(touch);
    centre = touch.LocalPosition();

    // A loop of 400 by 200 gives a quarter of 100 by 50, so the points lie up to 200 to either
    // side of the centre and up to 50 above and below it. The last point is the centre itself.
    const Vec2 quarter = Object().Get<RectTransform>("Loop").GetSize() / 4.0f;
    std::vector<Vec3> path;
    for (const Vec2& point : FIGURE_OF_EIGHT) path.push_back(centre + Vec3(point * quarter, 0));
    Tween::PathLocal(touch, std::move(path), LAP_DURATION).Linear().Forever().RealTime();
}

// Left where it stopped, the hand would draw its next figure off the centre.
void TutorialTouch::OnDisable() {
    SceneObject& touch = Object().Child("Touch");
    Tween::KillAll(touch);
    touch.SetLocalPosition(centre);
}

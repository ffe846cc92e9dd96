/*
 * Plays a tutorial as one routine, Run, which takes each step through its condition, its init
 * action, the search for the target, the framing, the caption and hand, and the wait for a press.
 * currentStep is the progress that the methods share: CleanUp runs the end actions from it onward
 * and advances it past the last step, so a second call finds nothing to do. The functions that a
 * step supplies go through Attempt, so one that throws is logged, and the overlay can still clean
 * up and hide.
 */
#include "game/menus/tutorials/ui_tutorial.h"

#include "engine/assets/fields.h"
#include "engine/assets/string_tables.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/ui/safe_area_ui_element.h"
#include "framework/services/funnels/journey.h"
#include "game/menus/shell/ui_manager.h"
#include "game/menus/tutorials/tutorial_cue.h"
#include "game/menus/tutorials/ui_tutorial_manager.h"

REGISTER_COMPONENT(UiTutorial);

namespace {

// Real seconds
constexpr float FADE_IN_DURATION = 0.25f;
constexpr float FADE_OUT_DURATION = 0.1f;
constexpr float STEP_INTERVAL = 0.3f;
constexpr float CLOSE_IN_DURATION = 0.5f;
constexpr float HAND_STROKE = 0.5f;

// Canvas units
constexpr float OPEN_HOLE_WIDTH = 2000;
constexpr Vec2 RAISED_HAND{0, 100};
constexpr float LOW_CAPTION_Y = 140; // clear of the bottom bar's raised tab and its badge

void Fade(CanvasGroup& group, float alpha, float seconds) {
    Tween::KillAll(group);
    Tween::Fade(group, alpha, seconds).Linear().RealTime();
}

void Extinguish(CanvasGroup& group) {
    Tween::KillAll(group);
    group.SetAlpha(0);
}

// Onto the target's middle, wherever its pivot lies: the hole is centred on its group, and so is the hand.
void MoveOnto(SceneObject& object, const RectTransform& target) {
    const std::array<Vec3, 4> corners = target.GetWorldCorners();
    // Corners 0 and 2 are opposite, so half their sum is the middle: (100, 40) and (300, 100) give
    // (200, 70). The object keeps its own depth.
    object.SetPosition({Vec2(corners[0] + corners[2]) / 2.0f, object.Position().z});
}

Rect WorldRect(const RectTransform& rect) {
    const std::array<Vec3, 4> corners = rect.GetWorldCorners();
    // Within a group that is turned by 180 degrees or mirrored, as the hand's may be, the corners
    // change sides. Taking the smaller and larger coordinates keeps min below max.
    return {glm::min(Vec2(corners[0]), Vec2(corners[2])), glm::max(Vec2(corners[0]), Vec2(corners[2]))};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

void UiTutorial::Describe(Fields& fields) {
    fields.Bind("hole", hole);
    fields.Bind("background", darkness);
    fields.Bind("handGroup", handGroup);
    fields.Bind("hand", hand);
    fields.Bind("circle", circle);
    fields.Action("OnSkipPressed", this, &UiTutorial::OnSkipPressed);
    // Counts for the present step alone: ResetOverlay sets it back to 0, and AwaitPress checks it
    // each frame.
    fields.Action("OnBackgroundPressed", [this] { ++backgroundTapCount; });
}

void UiTutorial::OnShow(const std::shared_ptr<MenuTutorial>& shown) {
    // A routine left from an earlier show would go on with the tutorial and the step that are set
    // here.
    StopAllRoutines();
    tutorial = shown;
    currentStep = 0;
    if (VDebug::Assert(tutorial != nullptr, "Tutorial is null")) {
        VDebug::Assert(!UiTutorialManager::Instance().IsFinished(tutorial->name), "Tutorial is finished");
        VDebug::Assert(!tutorial->steps.empty(), "Tutorial steps is empty");
    }
    Extinguish(*darkness);
    Tween::KillAll(hole->Object());
    hole->GetRectTransform().SetSize({0, 0});
    StartRoutine(Run());
}

Routine UiTutorial::Run() {
    for (; HasStepsLeft(); ++currentStep) {
        ResetOverlay();
        // A copy, because the step is used across several waits, during which AddTutorial may
        // replace the tutorial's list of steps.
        const Step step = tutorial->steps[currentStep];
        bool exists = true;
        // A condition that throws ends the tutorial. One that answers false passes over this step
        // alone, and neither its init nor its end action runs.
        if (step.existCondition && !Attempt([&] { exists = step.existCondition(); })) break;
        if (!exists) continue;

        if (!Attempt(step.init)) break;
        co_await EndOfFrame();
        if (step.delay != 0) co_await RealSeconds(step.delay);
        // Leaving the loop by a break does not advance currentStep, so the CleanUp below still
        // runs this step's end action, to match the init that has run.
        if (!FindTarget(step)) break;

        co_await Frame(step.type);
        ShowCaption();
        ShowHand();
        co_await AwaitPress();

        Release();
        co_await RealSeconds(STEP_INTERVAL);
        // After a press the step's end action runs here. After too many background taps,
        // AwaitPress has already run it through CleanUp and no steps are left, so it does not run
        // twice.
        if (HasStepsLeft()) CallStepEnd(step);
    }
    CleanUp();
    // Never within OnShow: the queue, which is still presenting the pop-up, would not hear of its end in order.
    co_await EndOfFrame();
    Finish();
}

bool UiTutorial::HasStepsLeft() const {
    // A null tutorial has no steps, so the loops over them are passed over. currentStep may exceed
    // the size by one, when Run advances it once more after CleanUp.
    return tutorial && currentStep < std::ssize(tutorial->steps);
}

bool UiTutorial::FindTarget(const Step& step) {
    const bool found = Attempt([&] {
        targetButton = step.targetButtonGetter();
        focusRect = step.focusRectGetter();
    });
    if (!found) return false;
    if (targetButton && focusRect && targetButton->Object().IsActiveInHierarchy()) return true;
    LogStepError("Target button not active");
    return false;
}

Routine UiTutorial::Frame(Step::Type type) {
    RectTransform& opening = hole->GetRectTransform();
    const Vec2 size = focusRect->GetSize();
    MoveOnto(*hole->Object().Parent(), *focusRect);
    Tween::KillAll(hole->Object());
    if (type == Step::Type::UNFOCUSED) {
        opening.SetSize(size);
        co_return;
    }
    Fade(*darkness, 1, FADE_IN_DURATION);
    // The hole itself catches input while it closes in, so that the target is not pressed before
    // AwaitPress listens for it.
    hole->blocksInput = true;
    // Starts 2000 wide in the target's proportions: for a target of 200 by 100 the hole shrinks
    // from 2000 by 1000.
    opening.SetSize(size * (OPEN_HOLE_WIDTH / size.x));
    Tween::SizeDelta(opening, size, CLOSE_IN_DURATION).Linear().RealTime();
    co_await RealSeconds(CLOSE_IN_DURATION);
    hole->blocksInput = false;
}

Routine UiTutorial::AwaitPress() {
    canProceed = false;
    targetButton->onClick.AddListener(this, &UiTutorial::OnTargetButtonPressed);
    while (!canProceed && backgroundTapCount < BACKGROUND_TAP_SKIP_COUNT) {
        // The target may change its size while the player hesitates, so the hole follows it each
        // frame.
        if (focusRect) hole->GetRectTransform().SetSize(focusRect->GetSize());
        co_await NextFrame();
    }
    if (!canProceed) CleanUp();
}

// Runs before each step and once more in Finish. Tweens are stopped before the values are set,
// since the endless ones of the hand and the ring would overwrite them.
void UiTutorial::ResetOverlay() {
    Extinguish(Object().Get<CanvasGroup>("Caption"));
    Extinguish(*handGroup);
    Extinguish(*circle);
    Tween::KillAll(circle->Object());
    circle->Object().SetLocalScale(0);
    Tween::KillAll(hand->Object());
    hand->SetAnchoredPosition(RAISED_HAND);
    hole->blocksInput = false;
    backgroundTapCount = 0;
}

// A ring spreads each time that the finger lands. The hand comes down from above, or up from below where the target
// asks for it: the finger lands on the target's middle either way. Next to the side of the screen, which would cut
// the hand short, the other hand points.
void UiTutorial::ShowHand() {
    const TutorialCue* cue = focusRect->Object().Find<TutorialCue>();
    SceneObject& group = handGroup->Object();
    // The turn is about the target's middle, so the raised offset of (0, 100) comes to lie below
    // it and the same stroke leads upwards.
    group.SetLocalEulerAngles({0, 0, cue && cue->handFromBelow ? 180.0f : 0.0f});
    group.SetLocalScale(1);
    MoveOnto(group, *focusRect);
    // Measured with the group already turned, unmirrored and in place, and with the hand still
    // raised from ResetOverlay. An earlier step's mirroring would otherwise distort the test.
    const Rect glove = WorldRect(hand->Object().Get<RectTransform>("Glove"));
    const Rect screen = WorldRect(Object().Get<RectTransform>());
    if (glove.min.x < screen.min.x || glove.max.x > screen.max.x) group.SetLocalScale({-1, 1, 1});
    Fade(*handGroup, 1, FADE_IN_DURATION);
    Tween::MoveAnchored(*hand, {0, 0}, HAND_STROKE).Ease(Ease::IN_QUAD).Yoyo().Forever().RealTime();
    circle->SetAlpha(1);
    // The hand takes 0.5 seconds down and 0.5 back, so it lands at 0.5, 1.5, 2.5 and so on. A
    // delay of 0.5 and a duration of 1 start the rings at those moments; until then the scale of 0
    // hides the ring.
    for (const Tween& ripple :
         {Tween::Fade(*circle, 0, 2 * HAND_STROKE), Tween::Scale(circle->Object(), 1, 2 * HAND_STROKE)})
        ripple.Delay(HAND_STROKE).Linear().Forever().RealTime();
}

// Each step may have a line of its own in the texts, "tutorial.NAME.STEP"; a step without one shows none.
void UiTutorial::ShowCaption() {
    SceneObject& caption = Object().Child("Caption");
    // Steps count from 1 in the texts: the first step of a tutorial named "shop" looks for
    // "tutorial.shop.1".
    const std::string* line = StringTables::Find("PopUps", Format("tutorial.{0}.{1}", tutorial->name, currentStep + 1));
    caption.Get<Text>("Text").SetText(line ? *line : "");
    PlaceCaption(caption.Get<RectTransform>());
    if (line) Fade(caption.Get<CanvasGroup>(), 1, FADE_IN_DURATION);
}

// At the top of the screen, or at its bottom where the target asks for it; on the other side when the target lies
// under the place chosen.
void UiTutorial::PlaceCaption(RectTransform& caption) {
    // Noted once, before the first move. Later the caption may be at its low place, and reading it
    // then would lose the height set in the scene.
    if (!highCaption) highCaption = caption.GetAnchoredPosition();
    const auto placeLow = [&](bool low) {
        const Vec2 corner(0, low ? 0 : 1);
        caption.SetAnchors(corner, corner);
        caption.SetPivot(corner);
        // With the safe area starting at 60 and a canvas scale of 0.5, the caption sits at 140 +
        // 30 = 170 above the bottom edge.
        const float lowY = LOW_CAPTION_Y + SafeAreaUiElement::GetSafeArea().min.y * SafeAreaUiElement::GetCanvasScale();
        caption.SetAnchoredPosition({highCaption->x, low ? lowY : highCaption->y});
    };
    const TutorialCue* cue = focusRect->Object().Find<TutorialCue>();
    const bool low = cue && cue->captionAtBottom;
    placeLow(low);
    if (Overlap(WorldRect(caption), WorldRect(*focusRect))) placeLow(!low);
}

void UiTutorial::Release() {
    // A skip may come before the first target has been found, when there is no button to stop
    // listening to.
    if (targetButton) targetButton->onClick.RemoveListeners(this);
    Fade(Object().Get<CanvasGroup>("Caption"), 0, FADE_OUT_DURATION);
    Fade(*darkness, 0, FADE_OUT_DURATION);
    Fade(*handGroup, 0, FADE_OUT_DURATION);
}

void UiTutorial::Finish() {
    ResetOverlay();
    UiManager::Instance().Hide(*this, true, true);
}

void UiTutorial::OnSkipPressed() {
    // Run may be suspended at any of its waits and must not resume after this. What it would have
    // done at its end is done here directly.
    StopAllRoutines();
    Release();
    CleanUp();
    Finish();
    Journey::Send("SkipTutorial");
}

void UiTutorial::CleanUp() {
    for (; HasStepsLeft(); ++currentStep) CallStepEnd(tutorial->steps[currentStep]);
}

bool UiTutorial::Attempt(const std::function<void()>& action) const {
    try {
        // An empty function counts as a success, so a step can leave out its init or end action.
        if (action) action();
        return true;
    } catch (const std::exception& failure) {
        LogStepException(failure);
        return false;
    }
}

void UiTutorial::LogStepError(std::string_view error) const {
    VDebug::LogError(Format("Exception in tutorial \"{0}\" step {1}: {2}", tutorial->name, currentStep + 1, error));
}

/*
 * Keeps waiting pop-ups in a sorted vector and shows them from one endless routine. Run takes the
 * front entry, Present opens it, and Run then sleeps until OnElementHidden sets
 * canShowNextStackable. The shared background serves two purposes that are switched separately:
 * its alpha darkens the menus, and blocksInput keeps presses from reaching them.
 */
#include "game/menus/shell/stackable_queue.h"

#include "engine/core/log.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/ui/ui.h"
#include "framework/core/ui/ui_manager_base.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/shop/crate_menu.h"
#include "game/menus/shell/stackable_ui_element.h"
#include "game/run/flow/game_state_manager.h"

namespace {

constexpr float MENU_POLL_INTERVAL = 0.05f; // real seconds

} // namespace

void StackableQueue::Restart(CanvasGroup& sharedBackground) {
    stackableQueue.clear();
    // A pop-up on screen belongs to the stay that has ended (two fingers can ask for one and start a run at once), and
    // the restart has cut short the fade of one that was leaving.
    if (currentStackable) manager.Hide(*currentStackable, false, false);
    if (lastHidden) Ui::MakeInvisible(lastHidden->Group());
    currentStackable = nullptr;
    stackablesBackground = sharedBackground;
    // Has to agree with the alpha of 0 set below. Left at true, it would make SetBackgroundShowing
    // skip the fade for the first pop-up.
    stackablesBackgroundShowing = false;
    Tween::KillAll(sharedBackground);
    sharedBackground.Object().SetActive(true);
    sharedBackground.SetAlpha(0);
    sharedBackground.blocksInput = false;
    manager.StartRoutine(Run());
}

void StackableQueue::Add(Entry entry) {
    // The vector runs from high to low, hence std::greater. Adding a 3 to 5, 3, 1 finds the 1 and
    // gives 5, 3, 3, 1.
    const auto place = std::ranges::upper_bound(stackableQueue, entry.priority, std::greater(), &Entry::priority);
    stackableQueue.insert(place, std::move(entry));
}

void StackableQueue::OnElementHidden(const StackableUiElement& element) {
    canShowNextStackable = true;
    // The second hide of a pop-up that has already been dealt with is expected and passes quietly;
    // any other hide without a current pop-up is logged.
    if (!currentStackable && lastHidden && lastHidden.Get() == &element) return;
    if (!currentStackable) return VDebug::LogError("Current stackable is null");
    lastHidden = currentStackable;
    // With nothing waiting, the background fades along with the pop-up. Otherwise it stays dark
    // until Run has waited out the hide duration.
    if (stackableQueue.empty() && currentStackable->HasBlackBackground()) {
        SetBackgroundShowing(false);
        stackablesBackground->blocksInput = false;
    }
    currentStackable = nullptr;
}

void StackableQueue::OnBackgroundPressed() {
    if (currentStackable) currentStackable->OnBackgroundPressed();
}

Routine StackableQueue::Run() {
    int stackablesShownThisStage = 0;
    while (true) {
        if (GameStateManager::Instance().GetGameState() != AppState::UI) {
            // Leaving the menus ends the stay, so the limits in maxCountShownBefore count afresh
            // on return.
            stackablesShownThisStage = 0;
            co_await RealSeconds(MENU_POLL_INTERVAL);
            continue;
        }
        // Already blocks the menus when a pop-up is about to come, so no press can slip in before
        // it opens.
        stackablesBackground->blocksInput = !IsHeldBack();
        if (IsHeldBack()) {
            co_await NextFrame();
            continue;
        }

        // Taken out of the vector before it is shown, because a callback may add entries and so
        // move the vector's contents.
        const Entry entry = std::move(stackableQueue.front());
        stackableQueue.erase(stackableQueue.begin());
        // A limit of 0 lets an entry through only as the first of the stay: 0 < 0 is false, but
        // after one pop-up 0 < 1 drops it. A dropped entry is not queued again.
        if (entry.maxCountShownBefore < stackablesShownThisStage) continue;
        ++stackablesShownThisStage;
        Present(entry);
        while (!canShowNextStackable) co_await NextFrame();

        // The menus stay out of reach while it leaves, and until the next one comes.
        stackablesBackground->blocksInput = true;
        co_await RealSeconds(entry.hideDuration);
        co_await NextFrame();
        // Does nothing if OnElementHidden has already started the fade.
        SetBackgroundShowing(false);
        if (!stackableQueue.empty()) co_await RealSeconds(STACKABLE_INTERVAL);
    }
}

bool StackableQueue::IsHeldBack() const {
    return stackableQueue.empty() || manager.IsActive<RewardMenu>() || manager.IsActive<CrateMenu>();
}

// What a pop-up or its callback throws must not end the queue, which would leave the background blocking the menus.
void StackableQueue::Present(const Entry& entry) {
    // This and currentStackable are set before Show, so that a pop-up closed during its own
    // opening is still noticed. Clearing the flag afterwards would lose that signal and Run would
    // wait forever.
    canShowNextStackable = false;
    StackableUiElement& popUp = manager.Object().Child("Canvas").Get<StackableUiElement>(entry.objectName);
    currentStackable = popUp;
    Log::Guard([&] { manager.Show(popUp, true, true, 1, entry.data); });
    if (entry.showCallback) Log::Guard(entry.showCallback);
    SetBackgroundShowing(popUp.HasBlackBackground());
    stackablesBackground->blocksInput = popUp.HasBlackBackground();
}

void StackableQueue::SetBackgroundShowing(bool showing) {
    // Returns if nothing changes, so a fade in progress is not started over.
    if (std::exchange(stackablesBackgroundShowing, showing) == showing) return;
    // A fade in the other direction would otherwise go on changing the same alpha.
    Tween::KillAll(*stackablesBackground);
    Tween::Fade(*stackablesBackground, showing ? 1 : 0, STACKABLE_BACKGROUND_FADE_DURATION).Linear().RealTime();
}

// The game's UI manager. It switches between the menus and the HUD, routes the end of a run to the right screen, opens
// the screens that need a record or a side effect, and hosts the queue of pop-ups. Any other screen is opened with the
// base's Show<T> and Hide<T>. data/scenes/game/interface.xml lists what is on its canvas.
#pragma once

#include "framework/core/lifecycle/singleton.h"
#include "framework/core/ui/ui_manager_base.h"
#include "game/data/items/item.h"
#include "game/data/items/place.h"
#include "game/data/liveops/crate_type.h"
#include "game/data/ui/patrol_ui_data.h"
#include "game/menus/shell/stackable_queue.h"

#include <optional>

class UiManager final : public UiManagerBase, public Singleton<UiManager> {
public:
    using StackableElementData = StackableQueue::Entry;
    static constexpr int NO_LIMIT = StackableQueue::NO_LIMIT;

    void Describe(Fields& fields) override;

    // Notices

    void ShowMessage(std::string message);
    void ShowToastMessage(std::string message);
    // A toast for a press that is turned down, with a sound of its own rather than a success's.
    void ShowRefusal(std::string message);
    void ShowLowEnergyToast();
    // Cover the screen while an ad is being fetched.
    void OnAdRequested();
    void OnAdRequestOver();

    // The menus

    void ShowBattlePassMenu();
    void ShowSettingsMenu();
    void HideSettingsMenu();
    // Closes what would hide the main menu from a tutorial.
    void PrepareForMainMenuTutorial();
    bool IsUnlockMenuActive() const;
    // Also while it fades out.
    bool IsEquipmentDialogActive() const;

    // The timed features

    void ShowPatrolMenu(const PatrolUiData& data);
    void ShowQuickEarningsMenu(const PatrolQuickEarningUiData& data);
    bool IsReconMenuActive() const;
    void ShowDailyEventsMenu();
    // Queued, as when it greets the player.
    void ShowDailyRewardsMenu();

    // Rewards

    // InventoryManager::ShowRewards calls this, once it has made the rewards pending.
    void ShowRewardMenu(ItemList rewards, Place place, Vec3 sourcePosition, std::optional<std::string> customTitle);
    // InventoryManager::ShowCrateRewards calls this; the crate screen grants the pieces as it opens.
    void ShowCrateMenu(CrateType crateType, ItemList rewards, Place place);
    void ShowInsufficientResourcesMenu(ItemType resourceType, std::int64_t price);

    // A run

    void ShowUpgradeMenu();
    void ShowChestPanel();
    bool IsSkillPanelShowing() const;
    // In place of the experience bar. `bossHealth` is a share of the full health.
    void ShowBossBar(float bossHealth);
    void HideBossBar();
    // Both open their screen after a short wait.
    void ShowDefeatMenu();
    void ShowWinMenu();

    // The queue of pop-ups

    // Queues the pop-up at that path below the canvas; higher priorities show first. `showCallback` runs once it is
    // shown. It is dropped if more than `maxCountShownBefore` pop-ups precede it in this stay in the menus.
    void ShowStackable(std::string objectName, UiData data, int priority, std::function<void()> showCallback = {},
                       int maxCountShownBefore = NO_LIMIT);
    // The same for a pop-up directly below the canvas.
    template <class T>
    void ShowStackable(UiData data, int priority, std::function<void()> showCallback = {},
                       int maxCountShownBefore = NO_LIMIT) {
        if (const T* popUp = Get<T>())
            ShowStackable(popUp->Object().Name(), std::move(data), priority, std::move(showCallback),
                          maxCountShownBefore);
    }
    bool IsStackableActive(std::string_view objectName) const;
    void OnStackableElementHidden(const StackableUiElement& element) { stackables.OnElementHidden(element); }
    void OnStackablesBackgroundPressed() { stackables.OnBackgroundPressed(); }

    // Any screen

    template <class T>
    void HideIfShowing() {
        Hide<T>(false, false);
    }
    // Offers the back key to the shown screens, the newest first. False when none takes it.
    bool HandleBackButtonPress();

private:
    void Init() override;
    void OnAppFocus(bool focused) override;

    void OnCoreInit();
    void OnUiInit();
    void OnGameInit();
    void OnRunStart();
    void OnFail();
    void OnWin();
    void OnRevive();
    void OnHome();

    bool CanShowRevive() const;
    void PlayFlash();
    template <class T>
    Routine ShowAfter(float realSeconds);
    Routine ShowDefeatAfterOffer();

    StackableQueue stackables{*this};
    RoutineHandle pendingDefeat; // the wait for the revive offer or the defeat screen
    bool levelOver = false;      // the run is won
    bool reviveUsed = false;
    bool shouldPauseAfterFocus = false;
    bool evolveWasUnlocked = false; // when the run began
    bool shopWasUnlocked = false;
};

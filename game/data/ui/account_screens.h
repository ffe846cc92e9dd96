// The one way from the account into the screens. The managers of the account, the timed features and the services ask
// here for a notice, a reward screen, a pop-up in the menus' queue, a tour or an object on the canvas, and include no
// screen. While nothing stands behind it, as in a test without the menus, it shows nothing and has nothing to find; the
// menus put themselves behind it when they are created, before any manager loads.
#pragma once

#include "engine/core/math.h"
#include "framework/core/ui/ui_data.h"
#include "game/data/items/item.h"
#include "game/data/items/item_type.h"
#include "game/data/items/place.h"
#include "game/data/liveops/crate_type.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class SceneObject;

enum class Notice {
    TOAST,
    MESSAGE_BOX, // waits for a press
    LOW_ENERGY,  // the toast that turns a press down for want of energy, in words of its own
};

// The pop-ups that the account queues, each directly below the canvas but an offer, whose screen it names.
enum class PopUp { LEVEL_UP, CHAPTER_UNLOCK, UNLOCK, APP_UPDATE, OFFER };

struct PopUpRequest {
    static constexpr int NO_LIMIT = INT_MAX;

    PopUp popUp = PopUp::OFFER;
    UiData data;                        // the record that the pop-up shows
    int priority = 0;                   // higher shows first
    std::function<void()> shown{};      // once it is shown, or at once when a test leaves it out
    std::string offer{};                // an offer's path below the canvas
    int maxCountShownBefore = NO_LIMIT; // it is dropped if more pop-ups precede it in this stay in the menus
};

// The walks through the menus that a feature offers once it has loaded. The screens hold their steps.
enum class Tour { EQUIPMENT, EVOLVE, PATROL, DAILY_EVENTS, SHOP };

class AccountScreens {
public:
    // What stands behind it, or a stand-in that shows nothing.
    static AccountScreens& Get();

    virtual void ShowNotice(Notice /*notice*/, std::string /*text*/ = {}) {}
    // The screen that offers a way to more of what a purchase lacks.
    virtual void ShowInsufficientResources(ItemType /*resource*/, std::int64_t /*price*/) {}
    // The reward screen, on rewards that are pending; they fly from `source`, or from the middle of the screen.
    virtual void ShowRewards(ItemList /*rewards*/, Place /*place*/, std::optional<Vec3> /*source*/,
                             std::optional<std::string> /*customTitle*/) {}
    // The crate screen, which grants the pieces as it opens.
    virtual void ShowCrate(CrateType /*crateType*/, ItemList /*rewards*/, Place /*place*/) {}

    // Queues a pop-up in the menus.
    virtual void QueuePopUp(PopUpRequest /*request*/) {}
    // Whether the pop-up at that path below the canvas is showing.
    virtual bool IsPopUpShowing(std::string_view /*path*/) const { return false; }

    // The object at that path below the screens' root, such as a feature's button that a flying icon aims at. Throws
    // while nothing stands behind it, as a missing child does.
    virtual SceneObject& FindObject(std::string_view path) const;
    // Darkens the run's view beyond the hero's light.
    virtual void SetRunDark(bool /*dark*/) {}
    // Registers the feature's tour of the menus, due when the feature says.
    virtual void AddTour(Tour /*tour*/) {}

protected:
    AccountScreens() = default;
    AccountScreens(const AccountScreens&) = default;
    AccountScreens& operator=(const AccountScreens&) = default;
    virtual ~AccountScreens() = default;

    // Puts `screens` behind it until `Close`, or until the application ends.
    static void Open(AccountScreens& screens);
    static void Close(const AccountScreens& screens);
};

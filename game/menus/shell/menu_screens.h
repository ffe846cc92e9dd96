// The menus' answers to the account's requests for screens. UiTutorialManager puts them behind AccountScreens when it
// is created, before any manager has loaded: the features register their tours as they load, and UiManager, which opens
// the screens, joins later with the game scene.
#pragma once

#include "game/data/ui/account_screens.h"

class MenuScreens final : public AccountScreens {
public:
    static void Open();
    static void Close();

    void ShowNotice(Notice notice, std::string text) override;
    void ShowInsufficientResources(ItemType resource, std::int64_t price) override;
    void ShowRewards(ItemList rewards, Place place, std::optional<Vec3> source,
                     std::optional<std::string> customTitle) override;
    void ShowCrate(CrateType crateType, ItemList rewards, Place place) override;
    void QueuePopUp(PopUpRequest request) override;
    bool IsPopUpShowing(std::string_view path) const override;
    SceneObject& FindObject(std::string_view path) const override;
    void SetRunDark(bool dark) override;
    void AddTour(Tour tour) override;
};

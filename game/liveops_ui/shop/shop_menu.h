// The shop tab: a scroll of the chapter-pack carousel, the daily shop, the crates, the gem packs and the coin packs, in
// this order. It keeps no shop state: each refresh takes a fresh snapshot from ShopManager and hands its records to
// the views, and it refreshes whenever the shop announces a change.
#pragma once

#include "engine/tweens/tween.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/shop_ui_data.h"
#include "game/menus/main/main_menu_section.h"

class ShopMenu final : public MainMenuSection, public Singleton<ShopMenu> {
public:
    using Section = ShopSection;

    void Describe(Fields& fields) override;
    void Init() override;
    void SetScrollsLocked(bool locked) override;

    // Scrolls to a section, and with `doFlash` makes its title shine.
    void GoTo(Section section, bool doFlash);
    // 1 is the top of the page and 0 its bottom.
    static float GetTarget(Section section);
    void SetChapterPackIndex(int index, bool animated);
    int GetChapterPackIndex() const { return chapterPackIndex; }
    void OnChapterPackLeftButtonPressed();
    void OnChapterPackRightButtonPressed();
    static bool IsDailyShopUnlocked();

    void UpdateElements();
    void OnUiInit();

private:
    void OnShow() override;
    Routine ShineLater(SceneObject* title);
    Routine UpdateRefreshTimer(DateTime refreshTime);

    int chapterPackIndex = 0;
    Ref<SceneObject> chapterPackParent;
    Ref<SceneObject> chapterPackLeftButton;
    Ref<SceneObject> chapterPackRightButton;
    Ref<SceneObject> dailyShopTitle;
    Ref<SceneObject> dailyShopBody;
    std::vector<Tween> cardTweens;
    Tween scrollTween;
};

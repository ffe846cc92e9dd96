/*
 * Runs the shop page: it builds the cards, refills them from the manager's snapshot, and moves the
 * pack carousel and the scroll view. Init must come first, as it looks up the parts that refilling
 * and the carousel use and subscribes to two events. ShopChanged leads to UpdateElements, which
 * refills the page without moving the carousel. UiInit leads to OnUiInit, which refills and then
 * chooses the pack in view. Cards made for the snapshot are hidden rather than destroyed when it
 * shrinks, so the tweens can hold references to their transforms.
 */
#include "game/liveops_ui/shop/shop_menu.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/liveops_events.h"
#include "game/data/time/game_date_time.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/shop/shop_manager.h"
#include "game/liveops_ui/shop/shop_chapter_pack.h"
#include "game/liveops_ui/shop/shop_coin_pack.h"
#include "game/liveops_ui/shop/shop_daily_shop_button.h"
#include "game/liveops_ui/shop/shop_gem_pack.h"
#include "game/liveops_ui/shop/shop_menu_section_title.h"
#include "game/liveops_ui/shop/shop_special_equipment_panel.h"
#include "game/liveops_ui/shop/shop_supply_crate.h"
#include "game/progression/unlock_manager.h"

REGISTER_COMPONENT(ShopMenu);

namespace {

constexpr const char* CONTENT = "Scroll View/Viewport/Content";
constexpr float SCROLL_SECONDS = 0.3f; // real seconds
constexpr float CARD_SECONDS = 0.3f;   // real seconds
constexpr float SHINE_DELAY = 0.5f;    // real seconds
constexpr float TIMER_INTERVAL = 0.1f; // real seconds
constexpr float CARD_OFFSET = 1000;    // canvas units to either side of the card in view
// The templates of the cards that the page makes, one to each entry of the snapshot.
constexpr const char* DAILY_SLOT = "ShopDailySlot";
constexpr const char* GEM_CARD = "ShopGemPackCard";
constexpr const char* COIN_CARD = "ShopCoinCard";

// Names the title object of a section under the content. A value outside the enum gives an empty
// name, which GoTo treats as no title.
std::string TitleOf(ShopMenu::Section section) {
    switch (section) {
    case ShopMenu::Section::CHAPTER_PACKS: return "ChapterPacksTitle";
    case ShopMenu::Section::SUPPLY_CRATES: return "ChestsTitle";
    case ShopMenu::Section::GEMS: return "GemsTitle";
    case ShopMenu::Section::COINS: return "CoinsTitle";
    }
    return "";
}

// The views of the cards under `parent`, made from `card` until there are `count`, each named `name` and its number
// from `first`. A card is never removed: one that the snapshot no longer fills is hidden.
template <class View>
std::vector<View*> MakeCards(SceneObject& parent, const char* card, std::string_view name, int first, size_t count) {
    // Cards already under the parent are reused in child order, and children without a View are
    // neither counted nor hidden. The result can be longer than count, so callers loop over their
    // records and not over the views.
    std::vector<View*> views;
    for (SceneObject* child : parent.Children())
        if (View* view = child->Find<View>()) views.push_back(view);
    while (views.size() < count) {
        SceneObject& made = Template::Get(card).Instantiate(&parent);
        // The number is taken before the new view is added: with first 1 and two cards present,
        // the next ones become Gem3, then Gem4.
        made.SetName(Format("{0}{1}", name, first + std::ssize(views)));
        views.push_back(&made.Get<View>());
    }
    for (size_t index = 0; index < views.size(); ++index) GameUtils::SetActive(views[index]->Object(), index < count);
    return views;
}

} // namespace

void ShopMenu::Describe(Fields& fields) {
    MainMenuSection::Describe(fields);
    fields.Action("OnChapterPackLeftButtonPressed", this, &ShopMenu::OnChapterPackLeftButtonPressed);
    fields.Action("OnChapterPackRightButtonPressed", this, &ShopMenu::OnChapterPackRightButtonPressed);
}

// Caches the parts, empties the carousel and subscribes. The carousel must be empty because
// UpdateElements takes its child count as the number of packs that already have a card. The
// closing check covers a shop that was ready before this page began to listen.
void ShopMenu::Init() {
    MainMenuSection::Init();
    SceneObject& content = Object().Child(CONTENT);
    chapterPackParent = &content.Child("ChapterPacks/Packs");
    chapterPackLeftButton = &chapterPackParent->Parent()->Child("Buttons/LeftButton");
    chapterPackRightButton = &chapterPackParent->Parent()->Child("Buttons/RightButton");
    dailyShopTitle = &content.Child("DailyShopTitle");
    dailyShopBody = &content.Child("DailyShop");
    // The scene's cards only show the layout.
    while (chapterPackParent->ChildCount() > 0) chapterPackParent->Child(0).Destroy();
    EventManager::AddListener<Events::Game::ShopChanged>(this, &ShopMenu::UpdateElements);
    EventManager::AddListener<Events::GameState::UiInit>(this, &ShopMenu::OnUiInit);
    if (ShopManager::Exists() && ShopManager::Instance().IsInitialized()) OnUiInit();
}

void ShopMenu::SetScrollsLocked(bool locked) {
    Object().Get<ScrollView>("Scroll View").vertical = !locked;
}

void ShopMenu::OnShow() {
    MainMenuSection::OnShow();
    Journey::Send("ShopMenu");
}

bool ShopMenu::IsDailyShopUnlocked() {
    return UnlockManager::IsUnlocked(ShopManager::DAILY_SHOP_UNLOCKABLE_NAME);
}

// Refills the page and brings the first unpurchased pack into view without a slide. The refill
// comes first because SetChapterPackIndex counts the active cards.
void ShopMenu::OnUiInit() {
    StopAllRoutines();
    if (!ShopManager::Exists() || !ShopManager::Instance().IsInitialized()) return;
    UpdateElements();
    const ShopMenuUiData data = ShopManager::Instance().GetShopUiData();
    // Packs with purchased true, true, false open at index 2; when all are purchased, or there are
    // none, it is 0.
    const auto open = std::ranges::find(data.stagePacks, false, &ShopStagePackUiData::purchased);
    SetChapterPackIndex(open == data.stagePacks.end() ? 0 : static_cast<int>(open - data.stagePacks.begin()), false);
}

// Brings the whole page in line with the current snapshot. Routines are stopped before the early
// return, so an inactive page does not keep an old refresh timer, and a refill never leaves two
// timers writing the same text.
void ShopMenu::UpdateElements() {
    StopAllRoutines();
    if (!Object().IsActiveInHierarchy() || !ShopManager::Exists() || !ShopManager::Instance().IsInitialized()) return;
    const ShopMenuUiData data = ShopManager::Instance().GetShopUiData();
    SceneObject& content = Object().Child(CONTENT);

    SceneObject& cards = *chapterPackParent;
    // The child count is also the index of the next pack to build: with one card and three packs,
    // this makes cards for packs 1 and 2. An existing card keeps the template it was made from.
    while (cards.ChildCount() < std::ssize(data.stagePacks)) {
        const ShopStagePackUiData& pack = data.stagePacks[cards.ChildCount()];
        SceneObject& card = Template::Get(pack.buttonTemplate).Instantiate(&cards);
        RectTransform& place = card.Get<RectTransform>();
        // Centred anchors make the anchored x an offset from the parent's middle, which is how
        // SetChapterPackIndex places the cards.
        place.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        place.SetAnchoredPosition({0, 0});
    }
    // A cloud copy from before a chapter opened offers fewer packs than there are cards.
    for (int index = 0; index < cards.ChildCount(); ++index) {
        const bool offered = index < std::ssize(data.stagePacks);
        GameUtils::SetActive(cards.Child(index), offered);
        if (offered) cards.Child(index).Get<ShopChapterPack>().Init(data.stagePacks[index]);
    }

    // Without a daily shop the slots keep their last contents, and the title and body are hidden
    // below.
    if (data.dailyShop) {
        const std::vector<DailyShop::Button>& buttons = data.dailyShop->buttons;
        const auto slots = MakeCards<ShopDailyShopButton>(*dailyShopBody, DAILY_SLOT, "Slot", 0, buttons.size());
        for (size_t index = 0; index < buttons.size(); ++index) slots[index]->Init(buttons[index]);
        StartRoutine(UpdateRefreshTimer(data.dailyShop->refreshTime));
    }
    GameUtils::SetActive(*dailyShopTitle, data.dailyShop.has_value());
    GameUtils::SetActive(*dailyShopBody, data.dailyShop.has_value());

    content.Get<ShopSpecialEquipmentPanel>("SpecialSuppliesPanel").Init(data.specialCrate);
    const auto gems = MakeCards<ShopGemPack>(content.Child("Gems"), GEM_CARD, "Gem", 1, data.gems.size());
    for (size_t index = 0; index < data.gems.size(); ++index) gems[index]->Init(data.gems[index]);
    const auto coins = MakeCards<ShopCoinPack>(content.Child("Coins"), COIN_CARD, "Coin", 1, data.coins.size());
    for (size_t index = 0; index < data.coins.size(); ++index) coins[index]->Init(data.coins[index]);
    SceneObject& crates = content.Child("SupplyCrates");
    // The crates are found by position, so the common one must stay the first child and the elite
    // one the second.
    crates.Child(0).Get<ShopSupplyCrate>().Init(data.commonCrate);
    crates.Child(1).Get<ShopSupplyCrate>().Init(data.eliteCrate);
}

// Selects a pack and lines the cards up around it. With three active cards, index 5 becomes 2, and
// the cards go to -1000, -1000 and 0. It also sets the arrows, so each shows only when there is a
// card on its side.
void ShopMenu::SetChapterPackIndex(int index, bool animated) {
    int count = 0;
    // Hidden cards come after the offered ones, so the number of active cards also bounds the
    // valid indices.
    for (const SceneObject* card : chapterPackParent->Children()) count += card->IsActiveSelf();
    // The inner max keeps the upper bound at 0 when there are no cards; std::clamp requires that
    // it is not below the lower one.
    chapterPackIndex = std::clamp(index, 0, std::max(count - 1, 0));
    const auto showArrow = [](SceneObject& arrow, bool shown) {
        // An arrow that comes back starts at full scale, whatever scale it had when it was hidden.
        if (shown && !arrow.IsActiveSelf()) arrow.SetLocalScale(Vec3(1));
        GameUtils::SetActive(arrow, shown);
    };
    showArrow(*chapterPackLeftButton, chapterPackIndex != 0);
    showArrow(*chapterPackRightButton, count > 0 && chapterPackIndex + 1 != count);
    // Old slides must end first, or two tweens would write the same position. New ones start from
    // where the cards are now, so a quick second press continues without a jump.
    for (Tween& tween : cardTweens) tween.Kill();
    cardTweens.clear();
    for (int card = 0; card < chapterPackParent->ChildCount(); ++card) {
        RectTransform& place = chapterPackParent->Child(card).Get<RectTransform>();
        const float x = card < chapterPackIndex ? -CARD_OFFSET : card > chapterPackIndex ? CARD_OFFSET : 0;
        const Vec2 from = place.GetAnchoredPosition();
        if (!animated) {
            place.SetAnchoredPosition({x, from.y});
            continue;
        }
        // Only x is animated. The height is copied into the callback and the transform is held by
        // reference, so the card has to outlive the tween.
        cardTweens.push_back(Tween::Value(*this, from.x, x, CARD_SECONDS, [&place, y = from.y](float value) {
                                 place.SetAnchoredPosition({value, y});
                             }).RealTime());
    }
}

// No bounds test is needed in either arrow handler, since SetChapterPackIndex clamps the index.
void ShopMenu::OnChapterPackLeftButtonPressed() {
    SetChapterPackIndex(chapterPackIndex - 1, true);
}

void ShopMenu::OnChapterPackRightButtonPressed() {
    SetChapterPackIndex(chapterPackIndex + 1, true);
}

// Gives the vertical scroll position of a section, from 0 to 1. The crates' position depends on
// the daily shop, whose title and body sit in the same scrolled content. These are fixed numbers,
// so a change to the page's layout means checking them again.
float ShopMenu::GetTarget(Section section) {
    switch (section) {
    case Section::CHAPTER_PACKS: return 1;
    case Section::SUPPLY_CRATES: return IsDailyShopUnlocked() ? 0.4f : 0.6f;
    case Section::GEMS: return 0.1f;
    case Section::COINS: return 0;
    }
    return 0;
}

// Scrolls to a section and, if asked, lets its title shine. The shine starts after 0.5 seconds and
// the scroll takes 0.3, so the title has been at rest for about 0.2 seconds by then.
void ShopMenu::GoTo(Section section, bool doFlash) {
    const std::string title = TitleOf(section);
    SceneObject* titleObject = title.empty() ? nullptr : Object().Child(CONTENT).FindChild(title);
    if (doFlash && titleObject) StartRoutine(ShineLater(titleObject));
    ScrollView& view = Object().Get<ScrollView>("Scroll View");
    // The earlier scroll and any motion left in the view are ended first, as both would work
    // against the new tween.
    scrollTween.Kill();
    view.StopMotion();
    scrollTween =
        Tween::Value(*this, view.GetVerticalPosition(), GetTarget(section), SCROLL_SECONDS, [&view](float at) {
            view.SetVerticalPosition(at);
        }).RealTime();
}

// Waits in real seconds, like the scroll tween, so the two keep step when game time is slowed or
// paused.
Routine ShopMenu::ShineLater(SceneObject* title) {
    co_await RealSeconds(SHINE_DELAY);
    title->Get<ShopMenuSectionTitle>().Shine();
}

// Rewrites the countdown until the page's routines are stopped. The time is taken by value because
// the routine outlives the snapshot in UpdateElements; a new refresh time arrives through a
// refill, which starts a new routine.
Routine ShopMenu::UpdateRefreshTimer(DateTime refreshTime) {
    Text& timer = Object().Get<Text>(std::string(CONTENT) + "/DailyShop/Refresh/Timer");
    for (;;) {
        const std::string time = GameUtils::TimespanToString(refreshTime - GameDateTime::UtcNow());
        timer.SetText(LocalizationUtils::GetLocalizedString("MainMenu", "shop.next-refresh", "Next Refresh: " + time,
                                                            Named("time", time)));
        co_await RealSeconds(TIMER_INTERVAL);
    }
}

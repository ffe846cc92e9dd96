/*
 * Ties the shop's parts together and drives them through the game's life. Start hooks up the
 * config and the event listeners and queues Init, which loads the saves, makes the ad counters,
 * starts the daily renewal and registers the unlock conditions and the starter offer. From then
 * on, changes to keys, currencies, language or a loaded cloud save are answered with a shop
 * announcement, and GetShopUiData builds a new snapshot from the crates, the daily shop and the
 * packs. The cheats and the pre-registration reward use the same actions and inventory calls as
 * ordinary play.
 */
#include "game/liveops/shop/shop_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/services/funnels/query.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/user_events.h"
#include "game/data/items/place.h"
#include "game/data/time/game_date_time.h"
#include "game/data/ui/account_screens.h"
#include "game/liveops/offers/offer_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/progression/user_manager.h"

REGISTER_COMPONENT(ShopManager);

namespace {

// The scene path of the shop button's icon. It must follow the menu's object hierarchy, as the
// unlock registrations look the icon up by it.
constexpr const char* SHOP_ICON = "Canvas/MainMenu/BottomBar/Buttons/ShopButton/Contents/IconParent/Icon";
constexpr int SHOP_UNLOCK_SECONDS = 360;
constexpr int DAILY_SHOP_UNLOCK_SECONDS = 600;
// The starter pack's offer: after the third try of any chapter, while at most nine chapters are open.
constexpr const char* CHAPTER_PACK_OFFER_PRODUCT_ID = "chapter-pack-1";
constexpr int CHAPTER_PACK_OFFER_TRIES = 2;
constexpr int CHAPTER_PACK_OFFER_MAX_CHAPTERS = 9;
constexpr int PRE_REGISTRATION_GEMS = 1000;

UserManager& User() {
    return UserManager::Instance();
}

} // namespace

ShopManager::ShopManager() = default;
ShopManager::~ShopManager() = default;

// The config pointer is set before anything else because the parts read it through the store, and
// Init, which runs later from the loading queue, depends on it.
void ShopManager::Start() {
    store.config = &ShopConfig::Get();
    ResourceManager::AddToLoadingQueue(this, &ShopManager::Init);
    // Balances, keys and language all feed into what the shop shows, so each of these events just
    // asks for a redraw.
    EventManager::AddListener<Events::User::CommonKeyChange>(this, [] { AnnounceShopChanged(); });
    EventManager::AddListener<Events::User::EliteKeyChange>(this, [] { AnnounceShopChanged(); });
    EventManager::AddListener<Events::User::GemChange>(this, [] { AnnounceShopChanged(); });
    EventManager::AddListener<Events::User::CoinChange>(this, [] { AnnounceShopChanged(); });
    EventManager::AddListener<Events::Localization::LocaleChanged>(this, [] { AnnounceShopChanged(); });
    EventManager::AddListener<Events::Game::CardFundChanged>(this, [] { AnnounceShopChanged(); });
    EventManager::AddListener<Events::Monetization::PurchaseRestored>(
        this, [this](const Events::Monetization::PurchaseRestored& restored) {
            // Other restored products are ignored here.
            if (restored.productId != PRE_REGISTRATION_PRODUCT_ID) return;
            // Ends a wait that is still running, so a second restore event arriving before the
            // menus open does not lead to two rewards.
            preRegistration.Stop();
            preRegistration = StartRoutine(WaitToGivePreRegistrationReward());
        });
    // A cloud save replaces the local files, so both the shop's record and the taken packs are
    // read again before the change is announced.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] {
        store.Load();
        store.LoadPacks();
        AnnounceShopChanged();
    });
    EventManager::AddListener<Events::GameState::UiPreInit>(this, [this] { inMenus = true; });
    EventManager::AddListener<Events::GameState::UiEnd>(this, [this] { inMenus = false; });
}

// The order matters. The saves are loaded first because the renewal routine compares the saved
// refresh time and would otherwise judge an unloaded record. The initialized flag is set once
// counters and registrations exist, since the shop page waits for it.
void ShopManager::Init() {
    store.LoadWhole();
    const auto changed = [](int) { AnnounceShopChanged(); };
    crates.MakeCounters(changed);
    packs.MakeCounters(changed);
    StartRoutine(daily.RefreshDailyShop());
    AddRegistrations();
    initialized = true;
    AnnounceShopChanged();
}

// Called once from Init, after loading.
void ShopManager::AddRegistrations() {
    UnlockManager::AddUnlockable(
        UNLOCKABLE_NAME,
        [] {
            ChapterManager& chapters = ChapterManager::Instance();
            // Any one of the three is enough: six minutes survived in chapter 1, a completed
            // chapter, or a second try of chapter 1. A player who fails early thus gets the shop
            // on trying again.
            return chapters.GetChapterSurvivedSeconds(1) >= SHOP_UNLOCK_SECONDS ||
                   chapters.GetCompletedChapterCount() > 0 || chapters.GetChapterTries(1) > 1;
        },
        SHOP_ICON);
    // Looks the icon up at each call, so nothing is searched for or held at registration. The
    // spelled-out return type keeps it a reference; without it the lambda would return the object
    // by value.
    const auto icon = []() -> SceneObject& { return AccountScreens::Get().FindObject(SHOP_ICON); };
    UnlockManager::AddUnlockable({
        .title = DAILY_SHOP_UNLOCKABLE_NAME,
        .condition =
            [] {
                ChapterManager& chapters = ChapterManager::Instance();
                // Both parts are required here, unlike the shop's own condition: one completed
                // chapter and ten minutes survived in chapter 2.
                return chapters.GetCompletedChapterCount() > 0 &&
                       chapters.GetChapterSurvivedSeconds(2) >= DAILY_SHOP_UNLOCK_SECONDS;
            },
        .targetGetter = [icon] { return &icon().Get<Image>(); },
        .uiPositionGetter = [icon] { return Vec2(icon().Position()); },
        .uiSizeDeltaGetter = [icon] { return icon().Get<RectTransform>().GetSize(); },
    });
    AccountScreens::Get().AddTour(Tour::SHOP);
    // The starter pack greets the player at login, while it is untaken and the campaign young.
    OfferManager::Instance().AddOffer(
        "chapter-pack-1",
        [this] {
            ChapterManager& chapters = ChapterManager::Instance();
            // The first test keeps the offer back until the shop itself is unlocked.
            return UnlockManager::IsUnlocked(UNLOCKABLE_NAME) && chapters.GetTotalTries() > CHAPTER_PACK_OFFER_TRIES &&
                   chapters.GetUnlockedChapterCount() <= CHAPTER_PACK_OFFER_MAX_CHAPTERS &&
                   !IsStagePackPurchased(CHAPTER_PACK_OFFER_PRODUCT_ID);
        },
        "ChapterPack1Offer", OfferManager::ShowPlace::LOGIN, 0, true, false, std::nullopt, OfferManager::NO_LIMIT);
    // A two-step query. The first step holds once more than two chapters are unlocked, the second
    // once the shop is.
    Query::Add("level-2-end-shop-unlocked",
               {{"level-2-end", [] { return ChapterManager::Instance().GetUnlockedChapterCount() > 2; }},
                {"shop-unlocked", [] { return UnlockManager::IsUnlocked(UNLOCKABLE_NAME); }}});
}

// Cannot be const: working out the crates' remaining guarantees registers counters that are not in
// the record yet. The daily shop's part stays empty while it is locked.
ShopMenuUiData ShopManager::GetShopUiData() {
    ShopMenuUiData data;
    data.stagePacks = packs.GetStagePacksUiData();
    data.dailyShop = daily.GetDailyShopUiData();
    data.specialCrate = crates.GetSpecialCrateUiData();
    data.commonCrate = crates.GetCrateUiData(CrateType::COMMON);
    data.eliteCrate = crates.GetCrateUiData(CrateType::ELITE);
    data.gems = packs.GetGemsUiData();
    data.coins = packs.GetCoinsUiData();
    return data;
}

bool ShopManager::IsAnyFreeItemAvailable() const {
    return crates.IsAnyFreeItemAvailable() || packs.IsAnyFreeItemAvailable() ||
           GetDailyShopFreeRemainingAttempts() > 0 || GetDailyShopAdRemainingAttempts() > 0;
}

// Cheats and the pre-registration reward

void ShopManager::CheatClaim() {
    if (!UnlockManager::IsUnlocked(UNLOCKABLE_NAME)) return;
    // A skipped day within this frame has renewed both before the routines that renew them could run.
    if (GetDailyShopSave().refreshTime <= GameDateTime::UtcNow()) RefreshDailyShopInternal();
    if (packs.HasFreeCoins(true)) CoinFreePressed(true);
    // Checked beforehand because the press method logs an error when no claim is left.
    if (GetDailyShopSave().freeGem < store.config->GetDailyShop().freeGemMax) DailyShopFreeGemPressed(true);
    AnnounceShopChanged();
}

// Spends silver keys, then gold keys, then gems. The loops end because each opening uses up a key
// or the price of one special crate, so that price must be above zero.
void ShopManager::CheatProgress() {
    if (!UnlockManager::IsUnlocked(UNLOCKABLE_NAME)) return;
    while (User().GetCommonKey() > 0) CommonCrateKeyPressed(true);
    while (User().GetEliteKey() > 0) EliteCrateKeyPressed(true);
    while (User().GetGem() >= store.config->specialCrate.x1Gem) SpecialCrateX1Pressed(true);
}

// Checks once per frame until loading is done and the menus are open, because the restore event
// can arrive before either.
Routine ShopManager::WaitToGivePreRegistrationReward() {
    for (;;) {
        if (ResourceManager::IsLoadingDone() && inMenus) break;
        co_await NextFrame();
    }
    // Waits one more second of real time after the menus are ready, then shows the reward first
    // and the thank-you notice after it.
    co_await RealSeconds(1);
    InventoryManager::ShowRewards({std::make_shared<GemItem>(PRE_REGISTRATION_GEMS)}, Place::SHOP_GEM);
    AccountScreens::Get().ShowNotice(
        Notice::MESSAGE_BOX,
        LocalizationUtils::GetLocalizedString("Messages", "message.pre-registration", "Thanks for your support!"));
}

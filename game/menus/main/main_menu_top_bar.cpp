/*
 * Mirrors the account's values into the texts of the bar. OnMainMenuShow subscribes on its first
 * call, and on each call writes all the present values. After that, events of energy, gems and
 * coins pass through Follow, which decides whether the text moves now or is left behind. The
 * update methods do nothing outside the app's UI state, so what changes during a run appears at
 * the next show. A routine of its own, restarted at each show, writes the countdown to the next
 * energy.
 */
#include "game/menus/main/main_menu_top_bar.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "game/data/events/user_events.h"
#include "game/data/time/game_date_time.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/shop/shop_manager.h"
#include "game/liveops_ui/energy_purchase/energy_menu.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_state_manager.h"

REGISTER_COMPONENT(MainMenuTopBar);

namespace {

constexpr float COUNTDOWN_INTERVAL = 0.05f; // real seconds

// Takes a counter's new value, and says whether to show it now.
bool Follow(std::int64_t& last, std::int64_t value, bool force) {
    // The new value is stored in either case, so the stored one can run ahead of the text. From
    // 100, a change to 80 gives 100 > 80 and shows at once, while a change to 130 gives false and
    // waits, unless it is forced.
    return std::exchange(last, value) > value || force;
}

// Empty when the energy is full.
std::string TimeToNextEnergy() {
    const UserManager& user = UserManager::Instance();
    if (user.GetEnergy() >= user.GetMaxEnergy()) return "";
    // The fill time can already lie in the past when this is read, and the empty span as a floor
    // then gives 00:00 and no negative time. With 125 seconds left, the text is 02:05.
    const TimeSpan left = std::max(user.GetNextEnergyFillTime() - GameDateTime::UtcNow(), TimeSpan());
    return Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
}

} // namespace

void MainMenuTopBar::Describe(Fields& fields) {
    fields.Bind("level", levelText);
    fields.Bind("cells", xpCellsParent);
    fields.Bind("time", energyTimeText);
    fields.Bind("timeGround", energyTimeGround);
    fields.Required("energyText", energyText);
    fields.Required("gemText", gemText);
    fields.Required("coinText", coinText);
    fields.Action("OnEnergyPressed", this, &MainMenuTopBar::OnEnergyPressed);
    fields.Action("OnGemPressed", this, &MainMenuTopBar::OnGemPressed);
    fields.Action("OnCoinPressed", this, &MainMenuTopBar::OnCoinPressed);
}

void MainMenuTopBar::OnMainMenuShow() {
    // The exchange gives the old flag, so the listeners are added at the first show only. Adding
    // them again would run each update twice.
    if (!std::exchange(initialized, true)) Subscribe();
    UpdateLevel();
    UpdateXp();
    // Forced, since the values may have risen during a run, or have been stored without reaching
    // the text.
    UpdateEnergy(true);
    UpdateGems(true);
    UpdateCoins(true);
    // Ends the countdown of the previous show, so that only one runs at a time.
    StopAllRoutines();
    StartRoutine(CountDownToEnergy());
}

bool MainMenuTopBar::IsShowing() const {
    return GameStateManager::Instance().GetGameState() == AppState::UI;
}

void MainMenuTopBar::OnEnergyPressed() {
    UiManager::Instance().Show<EnergyMenu>(false, true);
}

void MainMenuTopBar::OnGemPressed() {
    OpenShop(ShopSection::GEMS);
}

void MainMenuTopBar::OnCoinPressed() {
    OpenShop(ShopSection::COINS);
}

// Or, while it is locked, says how to open it.
void MainMenuTopBar::OpenShop(ShopSection section) {
    if (UnlockManager::IsUnlocked(ShopManager::UNLOCKABLE_NAME)) return MainMenu::Instance().OpenShop(section);
    UiManager::Instance().ShowToastMessage(
        LocalizationUtils::GetLocalizedString("Messages", "toast.unlock-shop", "Survive 6m in Ch.1 to unlock Shop!"));
}

void MainMenuTopBar::Subscribe() {
    using namespace Events::User;
    EventManager::AddListener<LevelChange>(this, &MainMenuTopBar::UpdateLevel);
    EventManager::AddListener<XpChange>(this, &MainMenuTopBar::UpdateXp);
    // The event's flag serves as the force: when it is false, a rise is stored but not written,
    // while a drop still shows.
    EventManager::AddListener<EnergyChange>(
        this, [this](const EnergyChange& change) { UpdateEnergy(change.updateUiImmediately); });
    EventManager::AddListener<GemChange>(this,
                                         [this](const GemChange& change) { UpdateGems(change.updateUiImmediately); });
    EventManager::AddListener<CoinChange>(
        this, [this](const CoinChange& change) { UpdateCoins(change.updateUiImmediately); });
}

void MainMenuTopBar::UpdateLevel() {
    if (IsShowing()) levelText->SetText(std::to_string(UserManager::Instance().GetLevel()));
}

void MainMenuTopBar::UpdateXp() {
    if (!IsShowing()) return;
    const UserManager& user = UserManager::Instance();
    const int cells = xpCellsParent->ChildCount();
    // The part of the level that is done, rounded to whole cells. With 47 of 100 XP and 10 cells,
    // 4.7 becomes 5, and cells 0 to 4 light up. Dividing as floats keeps the fraction.
    const float filled = Math::Round(float(user.GetXp()) / float(user.GetNextLevelXp()) * float(cells));
    for (int cell = 0; cell < cells; ++cell) xpCellsParent->Child(cell).SetActive(float(cell) < filled);
}

void MainMenuTopBar::UpdateEnergy(bool force) {
    const UserManager& user = UserManager::Instance();
    // IsShowing is asked first, so during a run the stored value stays untouched as well. Once
    // Follow has run, lastEnergy is already the new value, which is why the text is made from it.
    if (IsShowing() && Follow(lastEnergy, user.GetEnergy(), force))
        energyText->SetText(Format("{0}/{1}", lastEnergy, user.GetMaxEnergy()));
}

void MainMenuTopBar::UpdateGems(bool force) {
    if (IsShowing() && Follow(lastGems, UserManager::Instance().GetGem(), force))
        gemText->SetText(GameUtils::Abbr(lastGems));
}

void MainMenuTopBar::UpdateCoins(bool force) {
    if (IsShowing() && Follow(lastCoins, UserManager::Instance().GetCoin(), force))
        coinText->SetText(GameUtils::Abbr(lastCoins));
}

Routine MainMenuTopBar::CountDownToEnergy() {
    for (;;) {
        try {
            energyTimeText->SetText(TimeToNextEnergy());
        } catch (const std::exception&) {
            // A date beyond the calendar: the last time stays until the clock is sane again.
        }
        // Reads the text and not the energy, so the ground goes away when the energy is full, and
        // still matches the time that stayed after an exception.
        energyTimeGround->SetActive(!energyTimeText->GetText().empty());
        co_await RealSeconds(COUNTDOWN_INTERVAL);
    }
}

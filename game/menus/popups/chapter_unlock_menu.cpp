/*
 * Fills the title and description from the chapter data, then hands over to Appear, which keeps
 * the planet grey until the inherited BreakLock has finished. Colour and prompt follow in that
 * order, and Close takes the pop-up away through UiManager.
 */
#include "game/menus/popups/chapter_unlock_menu.h"

#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/home/planet_picture.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(ChapterUnlockMenu);

namespace {

// Real seconds
constexpr float LOCK_DELAY = 0.3f;
constexpr float PROMPT_DELAY = 1;

} // namespace

void ChapterUnlockMenu::OnShow(const ChapterUiData& chapter) {
    // Chapter 3 named "Dunes" gives "3. Dunes".
    Object().Get<Text>("Title").SetText(Format("{0}. {1}", chapter.number, chapter.name));
    Object().Get<Text>("Description").SetText(chapter.description);
    Begin(Appear(chapter.planet));
}

void ChapterUnlockMenu::Close() {
    closed = true;
    UiManager::Instance().Hide(*this, true, true);
}

Routine ChapterUnlockMenu::Appear(Planet planet) {
    Image& picture = ShowPlanet(Object().Child("LevelGraphic"), planet, /*greyed*/ true);
    HideLock();
    co_await Pause(LOCK_DELAY);
    co_await BreakLock();
    // BreakLock returns right after the burst has started, so the colours come back together with
    // it.
    picture.greyscale = false;
    co_await Pause(PROMPT_DELAY);
    ShowPrompt();
}

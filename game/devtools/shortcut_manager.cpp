/*
 * Registers two debug keys at start-up, both wrapped so that they act only during play.
 */
#include "game/devtools/shortcut_manager.h"

#include "framework/core/debug/debug_shortcuts.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/level/xp_manager.h"

REGISTER_COMPONENT(ShortcutManager);

namespace {

constexpr float ADDED_XP = 10000;

// Outside a run there are no skills to choose from.
DebugShortcuts::Action WhilePlaying(DebugShortcuts::Action action) {
    // The test is made when the key fires, not when it is registered; the action is moved in, so
    // the wrapper owns it after WhilePlaying has returned.
    return [action = std::move(action)] {
        if (GameManager::Instance().IsPlaying()) action();
    };
}

} // namespace

void ShortcutManager::Start() {
    DebugShortcuts::Add(Key::UP, "Level Up", WhilePlaying([] { UiManager::Instance().ShowUpgradeMenu(); }));
    DebugShortcuts::Add(Key::RIGHT, "Add XP", WhilePlaying([] { XpManager::Instance().XpCollected(ADDED_XP); }));
}

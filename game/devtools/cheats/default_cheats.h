// The built-in commands of the cheat console, with their aliases. docs/cheats.md lists them.
#pragma once

class CheatManager;

// Those that act on the run in progress.
void AddRunCheats(CheatManager& console);
// Those that act on the account, the clock and the saves, in any state.
void AddAccountCheats(CheatManager& console);

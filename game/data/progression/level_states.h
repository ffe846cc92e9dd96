// How far the player has come with a chapter or a trial. The numbers are stored in save files.
#pragma once

#include "engine/core/enum.h"

// Ordered: COMPLETED is won at least once, CLAIMED has had all its chests claimed too.
NAMED_ENUM(ChapterState, LOCKED = 0, UNLOCKED = 1, COMPLETED = 2, CLAIMED = 3);

// TrialManager::Difficulty
NAMED_ENUM(TrialDifficulty, EASY = 1, MEDIUM = 2, HARD = 3);

// TrialManager::PlayState. COMPLETE is won, with its gems still to be claimed.
NAMED_ENUM(TrialPlayState, LOCK = 0, UNLOCK = 1, COMPLETE = 2, CLAIMED = 3);

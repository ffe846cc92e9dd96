// The campaign's chests as the configs lay them out: one for each reward minute of each chapter's timeline, in one line
// from the first chapter to the last. A chest of chapter 0 is no chest.
#pragma once

#include "game/data/ui/chapter_ui_data.h"

namespace ChapterChests {

int Count(int chapterNumber);
// Both numbers count from 1. No chest, where there is none.
ChapterChest Get(int chapterNumber, int chestNumber);
ChapterChest Last(int chapterNumber);
// No chest beyond either end of the line, and beside no chest.
ChapterChest Previous(const ChapterChest& chest);
ChapterChest Next(const ChapterChest& chest);
// With their pieces and blueprint categories still to be drawn.
ItemList Rewards(const ChapterChest& chest);

} // namespace ChapterChests

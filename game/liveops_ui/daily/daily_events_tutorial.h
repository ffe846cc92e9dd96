// The tutorial that takes a player to the daily events, once they open, and into the gold planet's challenge.
#pragma once

void AddDailyEventsTutorial();

// The tutorial that takes a player whose patrol has earned something to the battle tab and through the first claim.
#pragma once

void AddPatrolTutorial();

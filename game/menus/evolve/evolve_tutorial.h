// The tutorial that takes a new player to the evolve tab and through the purchase of its first node.
#pragma once

void AddEvolveTutorial();

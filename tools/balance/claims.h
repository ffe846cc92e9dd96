// The typical player's rewards, claimed by pressing through the game's own screens.
#pragma once

#include <string>

class Playtest;

// Runs a script, and throws its report when it fails.
void Play(Playtest& playtest, const std::string& script);

// Closes whatever shows over the home screen, as a player who came to play would.
void GoHome(Playtest& playtest);

// From the home screen and back to it, everything that the typical player claims between his tries: each offered
// reward is pressed on its screen and its reward screen closed. A reward that is not offered is passed over; a screen
// that does not come in time, or that does not offer what the game holds for the player, throws.
void ClaimOnScreens(Playtest& playtest);

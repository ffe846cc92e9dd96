// The typical player of the progress test, calibrated on the chapter table: how its tries are decided, and the coins
// that its runs would have collected.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/enemies/difficulty_records.h"
#include "tools/balance/power.h"

class Playtest;

namespace Calibration {

// A chapter's ranges of enemy health and attack, which the typical player's record weighs him against, and its bosses.
struct Level {
    Vec2 health;
    Vec2 attack;
    int stages = 0;
};
Level LevelOf(int chapter);

// The share of a level's enemy health and attack that is left after the player's defeats there, as the game eases it.
float Easing(int defeats);
// The enforcer record that the typical player's tries are weighed by, in place of the shipped one, which is inactive
// and reads 1 at every stage whatever the hero's power: for the hero in force, at that level, after those defeats.
DifficultyEnforcer Enforcer(const Level& level, int defeats);
// Puts that record in force in the launched game, for the selected chapter and the defeats there since it was
// unlocked.
void FollowTheLevel();
// A boss stage's chance of being survived, against its health factor from that record: (factor, chance), in rising
// factors.
const std::vector<Vec2>& WinCurve();
// Both as members of the progress test in debug-config.json; the record's stages outside the range are in force only
// through FollowTheLevel.
std::string ProgressTestMembers();

// The median coins that a won run of the chapter collects beyond the chapter's reward, as fitted to the chapter table.
int RunCoins(int chapter);

// The chapter's bosses, each a stage of its tries.
int Bosses(int chapter);
// The chance that a try of the chapter at that power wins, in a game whose progress test holds the typical player's
// record and curve: that the hero survives each of its boss stages, by the curve at the stage's health factor, as the
// progress test draws it, after that many defeats there. It leaves that power, chapter and record in force.
double WinChance(int chapter, Power power, int defeats = 0);

// The game in the menus, launched once with the typical player's record and curve in force.
class TryOdds {
public:
    TryOdds();
    ~TryOdds();

    // The free functions above, in this game.
    int Bosses(int chapter) const;
    double WinChance(int chapter, Power power, int defeats = 0);

private:
    std::unique_ptr<Playtest> playtest;
};

} // namespace Calibration

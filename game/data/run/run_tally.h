// What a run has gathered by the time it pays, from which its mode reckons the rewards.
#pragma once

struct RunTally {
    int coins = 0;
    int bossesKilled = 0;
};

// The economy as a typical player meets it: the progress test's simulation of the whole campaign, played in the real
// game on fresh profiles, and its tables of docs/balance.md.
#pragma once

// On `seeds` profiles, from `firstSeed` on.
void MeasureEconomy(int seeds, int firstSeed);
// The typical player's first fortnight on each seed, simulated and played in the real game: prints both, added up over
// the seeds, and whether each source's coins and gems and each day's tries agree.
bool CompareSession(int seeds, int firstSeed);

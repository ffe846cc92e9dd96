// The economy as a typical player meets it: the progress test's simulation of the whole campaign, played in the real
// game on fresh profiles, and its tables of docs/balance.md.
#pragma once

void MeasureEconomy(int seeds);
